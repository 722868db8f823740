// The Layouts page of the settings window: the daily snapshot switch and the
// saved snapshots, with a miniature of the chosen one, to save, restore and
// delete.

#include "settings/settingsdialog.h"

#include "app/controller.h"
#include "common/helpcontext.h"
#include "common/messages.h"
#include "common/textdialog.h"
#include "common/textdirection.h"
#include "model/snapshots.h"
#include "settings/layoutpreview.h"
#include "settings/pageparts.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv {

using namespace pageparts;

namespace {

// Lists the snapshot folder afresh, newest first.
void fillSnapshots(QListWidget* list)
{
    // Clearing also drops the current entry, which reaches the preview as a null item and empties
    // it.
    list->clear();
    for (const SnapshotInfo& info : Snapshots(Snapshots::defaultDir()).list()) {
        // The icon tells automatic snapshots from those saved by hand. Time and name are filled in
        // by one arg() call, so a "%1" inside a name stays as it is.
        auto* item = new QListWidgetItem(
            QIcon::fromTheme(QLatin1StringView(info.automatic ? "chronometer" : "document-save")),
            QStringLiteral("%1 — %2").arg(QLocale().toString(info.time, QLocale::ShortFormat),
                                          isolatedName(info.name)));
        // The handlers find the file by this path, not by the text: two snapshots saved in the
        // same minute under one name read alike.
        item->setData(Qt::UserRole, info.path);
        list->addItem(item);
    }
}

} // namespace

// The list mirrors the snapshot folder, and each item carries its file's path. Choosing an item
// loads that file into the preview; the buttons act through the controller or Snapshots and then
// list the folder again, so the page keeps no list of its own that could go stale.
QWidget* SettingsDialog::buildLayouts()
{
    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(tr("Distribuciones")));
    layout->addWidget(note(tr("Una instantánea guarda los cercos, su contenido, sus posiciones en "
                              "cada combinación de monitores y las reglas. Al restaurar una, la "
                              "distribución actual se guarda antes, por si quiere volver.")));
    layout->addWidget(switchBox(
        m_controller, this,
        tr("Guardar una instantánea automática por día (se conservan las últimas %L1)")
            .arg(Controller::kKeptDailySnapshots),
        &Settings::autoSnapshots));

    auto* row = new QHBoxLayout;
    auto* list = new QListWidget;
    auto* preview = new LayoutPreview;
    row->addWidget(list, 1);
    row->addWidget(preview, 1);
    layout->addLayout(row, 1);
    connect(list, &QListWidget::currentItemChanged, preview, [preview](QListWidgetItem* item) {
        // Happens when the list is cleared for a refill, not just when nothing was ever chosen.
        if (!item) {
            preview->setSnapshot(std::nullopt);
            return;
        }
        // Read from disk at each choice, so opening the page doesn't load every snapshot's
        // content.
        preview->setSnapshot(Snapshots(Snapshots::defaultDir())
                                 .load(item->data(Qt::UserRole).toString(), nullptr));
    });

    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(QIcon::fromTheme(QStringLiteral("document-save")),
                                 tr("Guardar una instantánea…"));
    auto* restore = new QPushButton(QIcon::fromTheme(QStringLiteral("document-revert")),
                                    tr("Restaurar"));
    auto* remove = new QPushButton(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("Borrar"));
    buttons->addWidget(save);
    buttons->addStretch(1);
    buttons->addWidget(restore);
    buttons->addWidget(remove);
    layout->addLayout(buttons);

    connect(save, &QPushButton::clicked, this, [this, list] {
        // The current time is the suggested name; the dialog edits this string in place.
        QString name = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
        {
            // The inner block ends the help topic with the name dialog, before the save and its
            // possible warning.
            const helpctx::Guard topic("pantallas-guardar");
            if (!askText(this, tr("Instantánea"), tr("Nombre:"), &name))
                return;
        }
        QString error;
        // A name made of blanks reaches the controller empty, since it is trimmed here.
        if (!m_controller->saveSnapshot(name.trimmed(), &error))
            Messages::warning(this, tr("Instantánea"), error);
        fillSnapshots(list);
    });
    // The chosen snapshot's file once the user agreed to act on it; empty
    // without a chosen entry or an answer yes.
    const auto confirmChosen = [this, list](const QString& title, const QString& question,
                                            const QString& accept) {
        // Both buttons stay enabled without a choice; a click then ends here, with no question
        // asked.
        const QListWidgetItem* item = list->currentItem();
        if (!item)
            return QString();
        const helpctx::Guard topic("pantallas-restaurar");
        // The entry as a whole, time and name, keeps its order in the sentence.
        if (!Messages::confirm(this, title, question.arg(isolatedName(item->text())), accept, false))
            return QString();
        return item->data(Qt::UserRole).toString();
    };
    // confirmChosen is captured by copy: the local one is gone once the page is built, long before
    // a click.
    connect(restore, &QPushButton::clicked, this, [this, list, confirmChosen] {
        const QString path = confirmChosen(
            tr("Restaurar"),
            tr("¿Restaurar «%1»? La distribución actual se guarda antes como instantánea."),
            tr("Restaurar"));
        if (path.isEmpty())
            return;
        QString error;
        if (!m_controller->restoreSnapshot(path, &error))
            Messages::warning(this, tr("Restaurar"), error);
        // Refilled after a failure too: the current layout is to be saved before the restore, so
        // the folder may hold a new entry either way.
        fillSnapshots(list);
    });
    connect(remove, &QPushButton::clicked, this, [this, list, confirmChosen] {
        const QString path =
            confirmChosen(tr("Borrar"), tr("¿Borrar la instantánea «%1»?"), tr("Borrar"));
        if (path.isEmpty())
            return;
        Snapshots(Snapshots::defaultDir()).remove(path);
        // Listing the folder again, instead of just dropping the item, keeps an entry in view if
        // its file is still there.
        fillSnapshots(list);
    });

    // Filled last, with the preview already connected; no entry is chosen yet, so the preview
    // starts without a snapshot.
    fillSnapshots(list);
    return page(layout);
}

} // namespace zv
