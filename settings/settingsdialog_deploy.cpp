// The Deployment page of the settings window: export and import, the central
// configuration file, the deployment templates and the lock.

#include "settings/settingsdialog.h"

#include "app/controller.h"
#include "common/helpcontext.h"
#include "common/identity.h"
#include "common/messages.h"
#include "settings/pageparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv {

using namespace pageparts;

namespace {

// The file dialogs are the toolkit's own, whose F1 reaches our help topics.
QString fileDialog(bool save, QWidget* parent, const QString& title, const QString& proposed,
                   const QString& filter)
{
    const auto options = QFileDialog::DontUseNativeDialog;
    // Cancelling gives an empty string in both cases, which the callers test before using the
    // name. The null argument means that the filter the user selected is not reported back.
    return save ? QFileDialog::getSaveFileName(parent, title, proposed, filter, nullptr, options)
                : QFileDialog::getOpenFileName(parent, title, proposed, filter, nullptr, options);
}

// The dialog reads the patterns from the parentheses, so a translation has to keep them and the
// %1. Calling tr through SettingsDialog gives this free function the class's translation context.
QString deployFilter()
{
    return SettingsDialog::tr("Configuración de Quenmark Zelvane (*.%1.json *.zelvane.json)")
        .arg(identity::kAppName);
}

} // namespace

// Reads the lock once, for the check box and for the groups greyed out at the end. buildUi leaves
// this page enabled under the lock, so what the lock forbids here has to be disabled group by
// group.
QWidget* SettingsDialog::buildDeploy()
{
    const Settings& settings = m_controller->document().settings;
    const bool locked = settings.configLocked;
    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(tr("Despliegue")));

    auto* transfer = new QGroupBox(tr("Exportar e importar"));
    auto* transferLayout = new QVBoxLayout(transfer);
    transferLayout->addWidget(note(tr("Un solo archivo con toda la configuración: cercos, "
                                      "distribuciones, reglas y apariencia. Sirve para instalar la "
                                      "misma en varias PC.")));
    auto* transferButtons = new QHBoxLayout;
    auto* exportButton = new QPushButton(QIcon::fromTheme(QStringLiteral("document-export")),
                                         tr("Exportar…"));
    connect(exportButton, &QPushButton::clicked, this, &SettingsDialog::exportConfig);
    auto* importButton = new QPushButton(QIcon::fromTheme(QStringLiteral("document-import")),
                                         tr("Importar…"));
    connect(importButton, &QPushButton::clicked, this, &SettingsDialog::importConfig);
    transferButtons->addWidget(exportButton);
    transferButtons->addWidget(importButton);
    transferButtons->addStretch(1);
    transferLayout->addLayout(transferButtons);
    layout->addWidget(transfer);

    auto* central = new QGroupBox(tr("Configuración central"));
    auto* centralForm = new QFormLayout(central);
    auto* centralRow = new QHBoxLayout;
    auto* path = new QLineEdit(settings.loadAtStartPath);
    path->setPlaceholderText(tr("(ninguna)"));
    // Written on Enter or when the field loses the focus, not at each keystroke, so a half-typed
    // path is not stored. Clearing the field stores an empty path.
    connect(path, &QLineEdit::editingFinished, this, [this, path] {
        writeField(m_controller, &Settings::loadAtStartPath, path->text().trimmed());
    });
    auto* choose = new QPushButton(tr("Elegir…"));
    // The field is local to this build, so a lambda passes it on. The pointer stays valid as long
    // as the button can be clicked, since a rebuild deletes both together.
    connect(choose, &QPushButton::clicked, this, [this, path] { chooseCentralFile(path); });
    centralRow->addWidget(path, 1);
    centralRow->addWidget(choose);
    centralForm->addRow(tr("Cargar al iniciar desde:"), centralRow);
    centralForm->addRow(note(tr("Si el archivo cambió desde la última vez (por ejemplo, en una "
                                "carpeta compartida de la red), Quenmark Zelvane lo importa al "
                                "iniciar.")));
    layout->addWidget(central);

    auto* templatesGroup = new QGroupBox(tr("Plantillas de despliegue"));
    auto* templatesForm = new QFormLayout(templatesGroup);
    auto* templatesRow = new QHBoxLayout;
    auto* templates = new QComboBox;
    // The data carries the template as an int, which applyTemplate casts back; the text is used
    // only for display and for its question.
    templates->addItem(tr("Bloqueada: cercos fijos y configuración bloqueada"), int(Document::Locked));
    templates->addItem(tr("Flexible: cercos fijos, configuración libre"), int(Document::Flexible));
    templates->addItem(tr("Libre: nada bloqueado"), int(Document::Free));
    auto* apply = new QPushButton(tr("Aplicar"));
    connect(apply, &QPushButton::clicked, this, [this, templates] { applyTemplate(templates); });
    templatesRow->addWidget(templates, 1);
    templatesRow->addWidget(apply);
    templatesForm->addRow(templatesRow);
    layout->addWidget(templatesGroup);

    auto* lockGroup = new QGroupBox(tr("Bloqueo"));
    auto* lockLayout = new QVBoxLayout(lockGroup);
    auto* lock = new QCheckBox(tr("Bloquear la configuración (no se pueden crear, cambiar ni borrar "
                                  "cercos)"));
    // Must come before the connection. Otherwise checking the box for a locked configuration would
    // count as a change and queue a rebuild, whose own check would queue the next one, without
    // end.
    lock->setChecked(locked);
    connect(lock, &QCheckBox::toggled, this, [this](bool on) {
        // The write goes first because buildUi reads the lock from the document to decide which
        // pages and groups are enabled.
        writeField(m_controller, &Settings::configLocked, on);
        queueRebuild();
    });
    lockLayout->addWidget(lock);
    layout->addWidget(lockGroup);

    // The lock group is left out, so that the lock can still be lifted.
    for (QGroupBox* group : {transfer, central, templatesGroup})
        group->setEnabled(!locked);
    layout->addStretch(1);
    return page(layout);
}

// Asks for a target, completes its extension and has the controller write it. Success passes
// silently; a failure is shown with the text the controller puts in error.
void SettingsDialog::exportConfig()
{
    // Lives until the method returns, so it spans the file dialog and the warning alike.
    const helpctx::Guard topic("despliegue-exportar");
    // arg applies to the literal alone, before the two parts are joined, so a home folder with %1
    // in its name is left as it is.
    QString file = fileDialog(true, this, tr("Exportar la configuración"),
                              QDir::homePath() + QStringLiteral("/configuracion.%1.json")
                                                     .arg(identity::kAppName),
                              deployFilter());
    if (file.isEmpty())
        return;
    // A name such as «casa» gets the program's own double extension, while «casa.json» is kept as
    // typed.
    if (!file.endsWith(QLatin1String(".json")))
        file += QStringLiteral(".%1.json").arg(identity::kAppName);
    QString error;
    if (!m_controller->exportConfig(file, &error))
        Messages::warning(this, tr("Exportar"), error);
}

// Nothing is imported until a file is chosen and the replacement confirmed; leaving either step
// returns before the controller is called.
void SettingsDialog::importConfig()
{
    QString file;
    {
        // The inner block ends this topic with the file dialog, before the confirmation and any
        // warning appear.
        const helpctx::Guard topic("despliegue-importar");
        file = fileDialog(false, this, tr("Importar una configuración"), QDir::homePath(),
                          deployFilter());
    }
    if (file.isEmpty())
        return;
    if (!Messages::confirm(this, tr("Importar"),
                           tr("La configuración actual se reemplaza (antes se guarda como "
                              "instantánea). ¿Continuar?"),
                           tr("Importar"), false))
        return;
    QString error;
    if (!m_controller->importConfig(file, &error)) {
        Messages::warning(this, tr("Importar"), error);
        return;
    }
    // The controls still show the values of the replaced document, and the imported one may differ
    // in any of them, the lock included. A failed import returns earlier and keeps the page as it
    // stands.
    queueRebuild();
}

void SettingsDialog::chooseCentralFile(QLineEdit* edit)
{
    const helpctx::Guard topic("despliegue-central");
    const QString file = fileDialog(false, this, tr("Configuración central"), QDir::homePath(),
                                    deployFilter());
    if (!file.isEmpty())
        edit->setText(file);
    // setText does not emit this signal, so it is emitted by hand to run the handler in
    // buildDeploy that stores the path. After a cancelled dialog it stores the text already in the
    // field.
    Q_EMIT edit->editingFinished();
}

void SettingsDialog::applyTemplate(QComboBox* templates)
{
    const helpctx::Guard topic("despliegue-plantillas");
    if (!Messages::confirm(this, tr("Plantillas de despliegue"),
                           tr("¿Aplicar «%1»?").arg(templates->currentText()), tr("Aplicar"), false))
        return;
    // Reads the selection before the rebuild, which deletes the combo box. That build is queued,
    // so the pointer also outlives the click being handled.
    m_controller->applyTemplate(Document::Template(templates->currentData().toInt()));
    queueRebuild();
}

} // namespace zv
