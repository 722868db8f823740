// Windows sized for what they show, under a real window manager (openbox), in
// Spanish, Russian and Japanese: each small input dialog opens wide enough for
// the title bar to show its whole title beside the window's icon and buttons,
// and the search window opens with most of its room for the results. Pictures
// of each, title bar included, are saved under screenshots/dialogs/.

#include "settingsfixture.h"

#include "common/identity.h"
#include "fence/fencebody.h"
#include "fence/fencewidget.h"
#include "search/searchdialog.h"
#include "support/common_modalanswerer.h"
#include "support/common_tool.h"
#include "support/files_probe.h"
#include "support/view_menutext.h"
#include "support/view_windowmanager.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>

using namespace zv;
using namespace zvtest;

namespace {

// Each test row starts a fresh fixture, applies one language, opens a window by the route a user
// would take and measures it with its frame on. For the input dialogs the measuring is done in a
// callback that must be waiting before open() runs; it stores its findings in locals, rejects the
// dialog, and the test checks them afterwards. The search window is driven directly and measured
// first folded, then unfolded. One window manager and one folder of files serve all rows, while
// the fixture and the search window are torn down after each.
enum Dialog { SnapshotName, TabRename, SeparatorText, SearchRename };

// The title as the window manager got it from the window.
QString windowManagerTitle(const QWidget* window)
{
    const Finished xprop = runTool(QStringLiteral("xprop"),
                                   {QStringLiteral("-id"), QString::number(window->winId()),
                                    QStringLiteral("_NET_WM_NAME")},
                                   5000);
    const QString out = QString::fromUtf8(xprop.out).trimmed();
    const qsizetype open = out.indexOf(u'"');
    // Takes what stands between the first and the last quote, so a quote inside the title does not
    // cut it short. For _NET_WM_NAME(UTF8_STRING) = "Hola" the quotes are at 28 and 33, which
    // leaves 4 characters. Output without a quote gives a null string, which the caller's check of
    // the title's ending then rejects.
    return open < 0 ? QString() : out.mid(open + 1, out.lastIndexOf(u'"') - open - 1);
}

// Debian's openbox draws titles in Sans Bold 8 (its default rc.xml), with the
// window's icon at the left and three buttons at the right (layout NLIMC);
// each takes about a square of the bar's height beside some padding.
int openboxNeeds(const QString& title)
{
    QFont font(QStringLiteral("Sans"));
    font.setPointSize(8);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int bar = metrics.height() + 6;
    // Four squares stand for the icon and the three buttons. With a font height of 13 the bar is
    // 19, so they take 4 * 23 + 16 = 108 pixels on top of the title's own width.
    return metrics.horizontalAdvance(title) + 4 * (bar + 4) + 16;
}

QString translated(const char* context, const char* text)
{
    // Looked up at the time of the call, so the language must be applied before this is used to
    // find a button by its text.
    return QCoreApplication::translate(context, text);
}

// The window with its frame, as on the screen.
bool saveFramed(const QWidget* window, const QString& name)
{
    // The screen is grabbed by area instead of grabbing the window itself, since the frame belongs
    // to the window manager; 4 pixels of surroundings are kept on each side.
    const QRect frame = window->frameGeometry().adjusted(-4, -4, 4, 4);
    return window->screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(QStringLiteral(ZV_BINARY_DIR "/screenshots/dialogs/%1.png").arg(name));
}

bool framed(const QWidget* window)
{
    // Until the window manager has put its frame on, both rectangles have the same top; a title
    // bar lifts the frame's top above the contents. Measuring earlier would miss the frame.
    return QTest::qWaitFor([window] { return window->frameGeometry().top() < window->geometry().top(); },
                           5000);
}

} // namespace

class DialogSizesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void wholeTitleShows_data();
    void wholeTitleShows();
    void searchWindowGivesResultsTheRoom_data();
    void searchWindowGivesResultsTheRoom();

private:
    // Opens the dialog the way the user does; it is then answered by the
    // dialog answerer already waiting.
    bool open(Dialog dialog);
    // Null when no surface holds a widget for that fence.
    FenceWidget* widgetOf(const QString& id) const;

    WindowManager m_wm;
    SettingsFixture f;
    // A guarded pointer, so cleanup() can delete it whether the window was never opened, is still
    // open or is already gone.
    QPointer<SearchDialog> m_search;
    // Shared by all rows, so no test may rename or add files here: the searches count on exactly
    // what initTestCase() wrote.
    QTemporaryDir m_files;
};

void DialogSizesTest::initTestCase()
{
    useIconTheme();
    // The program puts its name after every window title, as the platform
    // shows it.
    QGuiApplication::setApplicationDisplayName(QString(identity::kDisplayName));
    QVERIFY(m_wm.start());
    QTRY_VERIFY_WITH_TIMEOUT(WindowManager::runs(), 10000);
    QVERIFY(QDir().mkpath(QStringLiteral(ZV_BINARY_DIR "/screenshots/dialogs")));
    for (const char* name : {"informe.txt", "notas.odt", "foto.jpg", "plan.pdf"})
        QVERIFY(filesfakes::writeText(m_files.filePath(QString::fromLatin1(name)), "x"));
}

void DialogSizesTest::cleanupTestCase()
{
    m_wm.stop();
}

void DialogSizesTest::cleanup()
{
    // Goes before the fixture stops, because the window was opened on the fixture's controller.
    delete m_search.data();
    f.stop();
}

FenceWidget* DialogSizesTest::widgetOf(const QString& id) const
{
    for (DesktopSurface* surface : f.ctl()->surfaces()) {
        if (FenceWidget* widget = surface->fenceWidgets().value(id))
            return widget;
    }
    return nullptr;
}

bool DialogSizesTest::open(Dialog dialog)
{
    // A true result means only that the last step of the route was taken; whether a dialog really
    // came up is for the caller to learn from its answerer.
    switch (dialog) {
    case SnapshotName: {
        if (!f.open())
            return false;
        f.show(Layouts);
        auto* save = withText<QPushButton>(
            f.page(Layouts), translated("zv::SettingsDialog", "Guardar una instantánea…"));
        if (!save)
            return false;
        save->click();
        return true;
    }
    case TabRename: {
        const QString screen = f.ctl()->primaryScreenName();
        const QString host = f.run.addFence(screen, QRect(60, 60, 420, 260));
        const QString tab = f.run.addFence(screen, QRect(600, 60, 300, 200));
        // Stacking makes the second fence a tab of the first, so the rename is started on the
        // host's widget with the tab's id.
        if (!f.ctl()->stackFence(tab, host) || !widgetOf(host))
            return false;
        widgetOf(host)->startTitleRename(tab);
        return true;
    }
    case SeparatorText: {
        const QString id = f.run.addFence(f.ctl()->primaryScreenName(), QRect(60, 60, 420, 260));
        f.ctl()->updateFence(id, [](Fence& fence) {
            fence.entries.append(FenceEntry{FenceEntry::Separator, QStringLiteral("Trabajo")});
        });
        FenceWidget* widget = widgetOf(id);
        if (!widget || !QTest::qWaitForWindowExposed(widget->window()))
            return false;
        FenceBody* body = widget->bodyWidget();
        QRect line;
        for (const FenceBody::Slot& slot : body->slotList()) {
            if (slot.entry.kind == FenceEntry::Separator)
                line = slot.rect;
        }
        // Stays invalid if the body laid out no slot for the separator, and there would be nowhere
        // to click.
        if (!line.isValid())
            return false;
        // Set up before the right click that brings up the menu. The action is taken by position,
        // so this relies on the renaming entry being the menu's first.
        whenMenuShows(this, [](QMenu* menu) {
            QAction* rename = menu->actions().value(0);
            menu->close();
            if (rename)
                rename->trigger();
        });
        QTest::mouseClick(body, Qt::RightButton, {}, line.center());
        return true;
    }
    case SearchRename: {
        m_search = SearchDialog::open(f.ctl(), {{}, {}, {m_files.filePath(QStringLiteral("informe.txt"))}},
                                      nullptr);
        auto* start = m_search->findChild<QPushButton*>(QStringLiteral("startButton"));
        auto* results = m_search->findChild<QTreeWidget*>(QStringLiteral("resultList"));
        start->click();
        // The button being enabled is not enough, as it may also be so before the search begins;
        // the single result for the single file given shows that it has finished.
        if (!QTest::qWaitFor([&] { return start->isEnabled() && results->topLevelItemCount() == 1; }, 30000))
            return false;
        // F2 acts on the results list, so the row is selected and the window made active before
        // the list takes the focus and the key.
        results->topLevelItem(0)->setSelected(true);
        m_search->activateWindow();
        if (!QTest::qWaitForWindowActive(m_search))
            return false;
        results->setFocus();
        QTest::keyClick(results, Qt::Key_F2);
        return true;
    }
    }
    return false;
}

void DialogSizesTest::wholeTitleShows_data()
{
    QTest::addColumn<QString>("language");
    // Carried as an int and cast back in the test, which spares registering the enum as a
    // meta-type.
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("name");
    const QList<std::pair<Dialog, QString>> dialogs{{SnapshotName, QStringLiteral("snapshot-name")},
                                                    {TabRename, QStringLiteral("tab-rename")},
                                                    {SeparatorText, QStringLiteral("separator-text")},
                                                    {SearchRename, QStringLiteral("search-rename")}};
    for (const char* language : {"es", "ru", "ja"}) {
        for (const auto& [dialog, name] : dialogs) {
            QTest::addRow("%s %s", language, qPrintable(name))
                << QString::fromLatin1(language) << int(dialog) << name;
        }
    }
}

void DialogSizesTest::wholeTitleShows()
{
    QFETCH(QString, language);
    QFETCH(int, dialog);
    QFETCH(QString, name);
    QVERIFY(f.run.start({}));
    f.run.i18n->apply(language);

    QString title;
    int frameWidth = 0;
    bool wasFramed = false;
    bool saved = false;
    // The checks wait until after the callback, since a failing QVERIFY in here would leave only
    // the lambda and skip the reject() that ends the dialog. Rejecting also keeps the shared
    // file's name unchanged for later rows.
    DialogAnswerer<QInputDialog> answerer([&](QInputDialog* shown) {
        wasFramed = framed(shown);
        QTest::qWait(200);
        title = windowManagerTitle(shown);
        frameWidth = shown->frameGeometry().width();
        saved = saveFramed(shown, language + u'-' + name);
        shown->reject();
    });
    QVERIFY(open(Dialog(dialog)));
    QTRY_VERIFY_WITH_TIMEOUT(answerer.answered, 10000);
    QVERIFY(wasFramed);
    QVERIFY(saved);
    // The width is only worth comparing if the title is the full one, with the program's name that
    // the platform adds.
    QVERIFY2(title.endsWith(QString(identity::kDisplayName)), qPrintable(title));
    QVERIFY2(frameWidth >= openboxNeeds(title),
             qPrintable(QStringLiteral("%1: %2 px wide, needs %3").arg(title).arg(frameWidth).arg(openboxNeeds(title))));
}

void DialogSizesTest::searchWindowGivesResultsTheRoom_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"es", "ru", "ja"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void DialogSizesTest::searchWindowGivesResultsTheRoom()
{
    QFETCH(QString, language);
    QVERIFY(f.run.start({}));
    f.run.i18n->apply(language);
    m_search = SearchDialog::open(f.ctl(), {[folder = m_files.path()] { return folder; }, {m_files.path()}, {}}, nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(m_search));
    QVERIFY(framed(m_search));
    auto* results = m_search->findChild<QTreeWidget*>(QStringLiteral("resultList"));
    auto* start = m_search->findChild<QPushButton*>(QStringLiteral("startButton"));
    auto* more = m_search->findChild<QToolButton*>(QStringLiteral("moreButton"));
    auto* subfolders = m_search->findChild<QCheckBox*>(QStringLiteral("subfoldersCheck"));
    start->click();
    // One result for each of the four files written in initTestCase().
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled() && results->topLevelItemCount() == 4, 30000);

    const QRect area = m_search->screen()->availableGeometry();
    QVERIFY2(area.contains(m_search->frameGeometry()), qPrintable(QStringLiteral("%1x%2").arg(
        m_search->frameGeometry().width()).arg(m_search->frameGeometry().height())));
    QVERIFY(!subfolders->isVisible());
    // More than half of the window's height: at 500 pixels the list needs at least 251.
    QVERIFY2(results->height() * 2 > m_search->height(),
             qPrintable(QStringLiteral("results %1 of %2").arg(results->height()).arg(m_search->height())));
    QVERIFY(saveFramed(m_search, language + QStringLiteral("-search")));

    // Unfolded, every criterion shows and the results keep a good part.
    more->click();
    QTRY_VERIFY(subfolders->isVisible());
    QTRY_VERIFY(m_search->findChild<QWidget*>(QStringLiteral("minSizeEdit"))->isVisible());
    // With the criteria unfolded the bar drops to more than a quarter, so 126 of 500 pixels would
    // do.
    QVERIFY2(results->height() * 4 > m_search->height(),
             qPrintable(QStringLiteral("results %1 of %2").arg(results->height()).arg(m_search->height())));
    QTest::qWait(100);
    QVERIFY(saveFramed(m_search, language + QStringLiteral("-search-more")));
    // The same button folds the criteria away again.
    more->click();
    QTRY_VERIFY(!subfolders->isVisible());
}

QTEST_MAIN(DialogSizesTest)
#include "tst_x11_dialogsizes.moc"
