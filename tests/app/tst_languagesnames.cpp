// Names, paths and numbers as an Arabic or Hebrew reader meets them: file and
// fence names that mix scripts, a path through folders of three scripts, and
// counts. The search window keeps its rows and says everything in the
// language in force after a switch; the windows that show such names are
// pictured, fresh in Arabic and Hebrew and after a switch from Spanish to
// Arabic and back, for a person to look at.

#include "support/app_runningcontroller.h"
#include "support/common_catalogue.h"
#include "support/common_modalanswerer.h"
#include "support/files_probe.h"
#include "support/view_menutext.h"
#include "settings/settingsfixture.h"

#include "common/messages.h"
#include "common/textdirection.h"
#include "farseek/wormholedialog.h"
#include "fence/fencewidget.h"
#include "model/snapshots.h"
#include "search/searchdialog.h"

#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace zv;
using namespace Qt::StringLiterals;

namespace {

const QString kTitle = u"Docs مستندات 2.0"_s;
// Inside the home folder, through folders of three scripts.
const QString kPortalFolder = u"مستندات/work 2025/עבודה/final"_s;
const QStringList kFarseekFolders{u"Documents/مستندات/work 2025"_s, kPortalFolder};
const QString kMixedFile = u"notes ملاحظات.txt"_s;

QString picturesFolder()
{
    return QStringLiteral(ZV_BINARY_DIR "/screenshots/i18n");
}

bool savePicture(QWidget* widget, const QString& name)
{
    QCoreApplication::processEvents();
    return widget->grab().toImage().save(picturesFolder() + u'/' + name + u".png"_s);
}

// The finished translation of a text in code's committed catalogue: the
// Spanish itself for "es" (whose catalogue holds plural forms alone), the
// plural form at `form` for a count.
QString catalogueText(const QString& code, const QString& context, const QString& spanish, int form = -1)
{
    zvtest::Catalogue catalogue;
    QString error;
    if (!zvtest::readCatalogue(zvtest::cataloguePath(code), &catalogue, &error))
        qWarning("%s", qPrintable(error));
    for (const zvtest::CatalogueEntry& entry : std::as_const(catalogue.entries)) {
        if (entry.context == context && entry.source == spanish && entry.type.isEmpty())
            return form >= 0 ? entry.forms.value(form) : entry.forms.value(0);
    }
    return code == u"es" && form < 0 ? spanish : QString();
}

template <typename T>
T* part(QWidget* window, const char* name)
{
    return window->findChild<T*>(QLatin1String(name));
}

} // namespace

class LanguagesNamesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void searchWindowFollowsASwitch();
    void windowsWithNames_data();
    void windowsWithNames();

private:
    void startWith(const QString& code);
    SearchDialog* searchPortal();
    QWidget* openFarseekDialog();
    void savePictures(const QString& code, const QString& prefix, SearchDialog* search, QWidget* farseek);

    zvtest::SettingsFixture f;
    QString m_portal;
    QString m_farseek;
};

void LanguagesNamesTest::initTestCase()
{
    zvtest::useIconTheme();
    QVERIFY(QDir().mkpath(picturesFolder()));
    const QDir home = QDir::home();
    QVERIFY(filesfakes::writeText(home.filePath(kPortalFolder + u'/' + kMixedFile), "uno"));
    QVERIFY(filesfakes::writeText(home.filePath(kPortalFolder + u"/דוח report.md"_s), "dos"));
    QVERIFY(filesfakes::writeText(home.filePath(kPortalFolder + u"/Docs مستندات 2.0/informe.pdf"_s), "tres"));
    QVERIFY(home.mkpath(kFarseekFolders.first()));
}

void LanguagesNamesTest::cleanup()
{
    f.stop();
}

// The program in language code with a portal onto the folder of three
// scripts, named with a name of two, a Farseek fence that searches two such
// folders, pages, two snapshots with mixed names and a white fence look.
void LanguagesNamesTest::startWith(const QString& code)
{
    QVERIFY(f.run.start({kMixedFile}, [&code](Document& doc) {
        doc.settings.language = code;
        doc.settings.pagesEnabled = true;
        doc.settings.pageCount = 3;
        doc.settings.look.background = QColor(Qt::white);
    }));
    f.run.i18n->apply(code);
    Controller* controller = f.ctl();
    const QString screen = controller->primaryScreenName();
    m_portal = controller->createPortal(screen, QRect(40, 40, 420, 300), QDir::home().filePath(kPortalFolder));
    QVERIFY(!m_portal.isEmpty());
    controller->updateFence(m_portal, [](Fence& fence) { fence.title = kTitle; });
    WormholeSpec spec;
    spec.valid = true;
    spec.categories = {u"document"_s};
    spec.roots = kFarseekFolders;
    m_farseek = controller->createWormhole(screen, QRect(480, 40, 300, 300), kTitle, spec);
    QVERIFY(!m_farseek.isEmpty());
    QString error;
    QVERIFY(QDir(Snapshots::defaultDir()).removeRecursively());
    for (const QString& name : {kMixedFile, kTitle})
        QVERIFY2(controller->saveSnapshot(name, &error), qPrintable(error));
}

// The portal's search window, after a search that lists its three files.
SearchDialog* LanguagesNamesTest::searchPortal()
{
    FenceWidget* widget = f.run.surface()->fenceWidgets().value(m_portal);
    if (!widget)
        return nullptr;
    widget->openSearch(m_portal);
    auto* search = widget->findChild<SearchDialog*>();
    if (!search)
        return nullptr;
    auto* start = part<QPushButton>(search, "startButton");
    start->click();
    if (!QTest::qWaitFor([start] { return start->isEnabled(); }, 30000))
        return nullptr;
    return search;
}

QWidget* LanguagesNamesTest::openFarseekDialog()
{
    WormholeDialog::edit(f.ctl(), m_farseek, nullptr);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<WormholeDialog*>(window))
            return window;
    }
    return nullptr;
}

// An open search window keeps its rows through a switch of language, and its
// status line, its scope and every other text follow the language in force,
// the count in that language's digits.
void LanguagesNamesTest::searchWindowFollowsASwitch()
{
    startWith(u"es"_s);
    SearchDialog* search = searchPortal();
    QVERIFY(search);
    auto* rows = part<QTreeWidget>(search, "resultList");
    auto* status = part<QLabel>(search, "statusLabel");
    auto* scope = part<QLabel>(search, "scopeLabel");
    QCOMPARE(rows->topLevelItemCount(), 3);
    QStringList names;
    for (int i = 0; i < rows->topLevelItemCount(); ++i)
        names.append(rows->topLevelItem(i)->text(0));

    // The count's plural form for 3 in each catalogue.
    const QList<std::pair<QString, int>> steps{{u"es"_s, 1}, {u"ar"_s, 3}, {u"es"_s, 1}};
    bool first = true;
    for (const auto& [code, form] : steps) {
        if (!first)
            f.ctl()->setLanguage(code);
        first = false;
        const QLocale locale;
        QVERIFY(locale.name().startsWith(code));
        const QString found =
            catalogueText(code, u"zv::SearchDialog"_s, u"%Ln resultado(s) encontrado(s)."_s, form);
        QVERIFY(!found.isEmpty());
        QTRY_COMPARE(status->text(), QString(found).replace(u"%Ln"_s, locale.toString(3)));
        QVERIFY2(status->text().contains(locale.toString(3)), qPrintable(status->text()));
        const QString sentence = catalogueText(code, u"zv::FenceWidget"_s, u"El portal de carpeta «%1»: %2"_s);
        QVERIFY(!sentence.isEmpty());
        QCOMPARE(scope->text(),
                 sentence.arg(isolatedName(kTitle), isolatedPath(QDir::home().filePath(kPortalFolder))));
        const auto* scopeRow = qobject_cast<QLabel*>(
            search->findChild<QFormLayout*>()->labelForField(scope));
        QVERIFY(scopeRow);
        QCOMPARE(scopeRow->text(), catalogueText(code, u"zv::SearchDialog"_s, u"Buscar en:"_s));
        QCOMPARE(search->windowTitle(), catalogueText(code, u"zv::SearchDialog"_s, u"Buscar archivos"_s));
        QCOMPARE(part<QLineEdit>(search, "minSizeEdit")->placeholderText(), locale.toString(0));
        QCOMPARE(rows->topLevelItemCount(), 3);
        for (int i = 0; i < rows->topLevelItemCount(); ++i)
            QCOMPARE(rows->topLevelItem(i)->text(0), names.at(i));
        QVERIFY(savePicture(search, code + u"-names-search-after-switch"_s));
    }
}

void LanguagesNamesTest::windowsWithNames_data()
{
    QTest::addColumn<QStringList>("languages"); // the first at start, then each switched to
    QTest::newRow("ar") << QStringList{u"ar"_s};
    QTest::newRow("he") << QStringList{u"he"_s};
    QTest::newRow("es, ar, es") << QStringList{u"es"_s, u"ar"_s, u"es"_s};
}

void LanguagesNamesTest::windowsWithNames()
{
    QFETCH(QStringList, languages);
    startWith(languages.first());
    SearchDialog* search = searchPortal();
    QVERIFY(search);
    QWidget* farseek = openFarseekDialog();
    QVERIFY(farseek);
    QVERIFY(f.open());
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog));

    for (int i = 0; i < languages.size(); ++i) {
        const QString& code = languages.at(i);
        if (i > 0)
            f.ctl()->setLanguage(code);
        QCOMPARE(search->layoutDirection(), languageDirection(code));
        const QString prefix = languages.size() == 1 ? QString(code + u"-names"_s)
                                                     : QString(code + u"-names-after-switch-"_s + QString::number(i));
        savePictures(code, prefix, search, farseek);
        if (QTest::currentTestFailed())
            return;
    }
}

void LanguagesNamesTest::savePictures(const QString& code, const QString& prefix, SearchDialog* search,
                                      QWidget* farseek)
{
    search->resize(900, search->height());
    QVERIFY(savePicture(search, prefix + u"-search"_s));

    // The Farseek dialog's folder list, with its group.
    auto* roots = farseek->findChild<QListWidget*>(u"roots"_s);
    QVERIFY(roots && roots->count() == kFarseekFolders.size());
    QVERIFY(savePicture(roots->parentWidget(), prefix + u"-farseek-folders"_s));

    // The snapshot list and the colour buttons of the settings window. Its
    // pages are rebuilt after a switch, once the event loop has run.
    QCoreApplication::processEvents();
    f.show(zvtest::Layouts);
    QTRY_VERIFY(f.page(zvtest::Layouts)->findChild<QListWidget*>()
                && f.page(zvtest::Layouts)->findChild<QListWidget*>()->count() == 2);
    QVERIFY(savePicture(f.dialog, prefix + u"-snapshots"_s));
    f.show(zvtest::AppearancePage);
    QVERIFY(savePicture(f.dialog, prefix + u"-colours"_s));

    // A question that quotes a mixed name.
    bool asked = false;
    zvtest::Answerer answerer({{Messages::cancelText(), false, [&] {
                                    asked = savePicture(QApplication::activeModalWidget(),
                                                        prefix + u"-question"_s);
                                }}});
    QVERIFY(!Controller::confirmDeletePermanently(f.run.surface(), {kMixedFile}));
    QVERIFY(asked);

    // The page menus of the desktop and of a fence.
    QMenu desktop;
    f.run.surface()->fillEmptyMenu(&desktop, QPoint(700, 500));
    QMenu fence;
    f.run.surface()->fenceWidgets().value(m_portal)->fillFenceMenu(&fence, QString());
    const std::pair<QMenu*, QString> menus[] = {{&desktop, u"zv::DesktopSurface"_s}, {&fence, u"zv::FenceWidget"_s}};
    for (const auto& [menu, context] : menus) {
        // The submenu that lists the pages, numbered in the language's digits.
        const QString firstPage = catalogueText(code, context, u"Página %1"_s).arg(QLocale().toString(1));
        QMenu* pages = nullptr;
        for (const QAction* action : menu->actions()) {
            if (action->menu() && zvtest::menuAction(action->menu(), firstPage))
                pages = action->menu();
        }
        const QString name = menu == &desktop ? u"desktop"_s : u"fence"_s;
        QVERIFY2(pages, qPrintable(name + u": "_s + firstPage));
        pages->popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(pages));
        QVERIFY(savePicture(pages, prefix + u"-pages-"_s + name));
        pages->close();
    }
}

QTEST_MAIN(LanguagesNamesTest)
#include "tst_languagesnames.moc"
