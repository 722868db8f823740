// A fence body's own input on a running controller: its menus (empty space,
// items, separators), moving a fence by its body, entering a portal's folders
// in place, and where drops land or are refused.

#include "support/app_runningcontroller.h"
#include "support/common_modalanswerer.h"
#include "support/files_probe.h"
#include "support/view_menutext.h"

#include "fence/fencebody.h"
#include "fence/fencewidget.h"

#include <QClipboard>
#include <QInputDialog>
#include <QMimeData>
#include <QtTest>

using namespace zv;
using zvtest::menuAction;
using zvtest::menuLines;

namespace {

// Presses the left button at from, moves by delta in steps and releases, all
// sent to widget, as the pointer does: the global position follows the
// pointer while the widget itself may move under it.
void drag(QWidget* widget, const QPoint& from, const QPoint& delta,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Taken once, before the press: read later, it would include the distance the widget has
    // already moved.
    const QPoint globalFrom = widget->mapToGlobal(from);
    const auto send = [&](QEvent::Type type, const QPoint& offset) {
        const QPoint global = globalFrom + offset;
        // Qt reports no button for a move and keeps the held one in the buttons state; on release
        // it is the other way round.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // The local position is worked out anew for each event, since the widget may have moved
        // after the previous one.
        QMouseEvent event(type, widget->mapFromGlobal(global), global, button, held, modifiers);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, QPoint());
    // A delta of (120, 80) gives moves at (30, 20), (60, 40), (90, 60) and (120, 80). Multiplying
    // before dividing makes the last step land exactly on delta, where the release follows.
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, delta * step / 4);
    send(QEvent::MouseButtonRelease, delta);
}

// Counts the drag entries that reach a widget.
class DragCounter : public QObject
{
public:
    int enters = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::DragEnter)
            ++enters;
        // False lets the event go on to the watched widget, so counting changes nothing in its
        // handling.
        return false;
    }
};

} // namespace

// Drives a fence body with synthetic mouse, key, menu and drop events, then compares the
// controller's document, the fence geometry or the files on disk. Each test calls start() before
// it creates fences, and cleanup() stops the controller again. The temporary folder outlives the
// single tests, so those that need content use subfolders with different names.
class FenceBodyInputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void emptyMenus_data();
    void emptyMenus();
    void newFolderAndPaste();
    void takeOutOfFence();
    void separatorMenu();
    void separatorEditsOfAChangedFence();
    void portalEntersFolders();
    void moveByBody_data();
    void moveByBody();
    void grabCoveredTitle();
    void farseekRefusesFiles();
    void dropsAtInsertPosition();

private:
    bool start(const QStringList& files = {});
    FenceWidget* widgetOf(const QString& id) const;
    // The id must belong to a fence that has a widget, because the lookup result is used
    // unchecked.
    FenceBody* bodyOf(const QString& id) const { return widgetOf(id)->bodyWidget(); }
    QString plainFence(const QStringList& names, const QRect& rect = QRect(40, 40, 420, 300));
    QStringList emptyMenuOf(const QString& id);

    RunningController m_run;
    QTemporaryDir m_folders;
};

void FenceBodyInputTest::initTestCase()
{
    // The expected menu lines carry icon names after an @, so the theme is set once before any
    // menu is built.
    zvtest::useIconTheme();
    QVERIFY(m_folders.isValid());
}

void FenceBodyInputTest::cleanup()
{
    // The clipboard is shared by the whole process: a file left on it would enable Pegar in a
    // later test that expects it off.
    QGuiApplication::clipboard()->clear();
    m_run.stop();
}

bool FenceBodyInputTest::start(const QStringList& files)
{
    // Without snapping a fence lands exactly where it is dragged.
    return m_run.start(files, [](Document& d) { d.settings.snapEnabled = false; });
}

FenceWidget* FenceBodyInputTest::widgetOf(const QString& id) const
{
    // Gives null when the surface has no widget for the id, as for a fence stacked into another.
    return m_run.surface()->fenceWidgets().value(id);
}

QString FenceBodyInputTest::plainFence(const QStringList& names, const QRect& rect)
{
    const QString id = m_run.addFence(m_run.controller->primaryScreenName(), rect);
    // Index -1 names no insert position. The names keep their given order, which lets
    // separatorMenu put its separator at 1 and find it between a.txt and b.txt.
    m_run.controller->moveToFence(names, id, -1);
    return id;
}

QStringList FenceBodyInputTest::emptyMenuOf(const QString& id)
{
    FenceBody* body = bodyOf(id);
    QMenu menu;
    // A point 8 pixels inside the bottom right corner, which is empty space in the fences this is
    // used for.
    body->fillEmptyMenu(&menu, QPoint(body->width() - 8, body->height() - 8));
    // The lines are returned as text because the menu and its actions end with this function.
    return menuLines(&menu);
}

void FenceBodyInputTest::emptyMenus_data()
{
    QTest::addColumn<int>("kind");
    // Only the entries that the body puts before the general fence menu; the test appends the rest
    // itself.
    QTest::addColumn<QStringList>("head");
    const QString sep = QStringLiteral("---");
    // The (off) mark is a disabled entry: with an empty clipboard there is nothing to paste.
    QTest::newRow("plain") << 0
                           << QStringList{QStringLiteral("Nueva carpeta @folder-new"),
                                          QStringLiteral("Pegar @edit-paste (off)"), sep};
    QTest::newRow("portal") << 1
                            << QStringList{QStringLiteral("Nueva carpeta @folder-new"),
                                           QStringLiteral("Pegar @edit-paste (off)"), sep};
    // A Farseek fence is filled from a search and not from a folder, so it offers a refresh in
    // place of creating and pasting.
    QTest::newRow("Farseek") << 2 << QStringList{QStringLiteral("Actualizar @view-refresh"), sep};
    // The same head as the plain fence: locking the configuration takes neither entry away here.
    QTest::newRow("locked configuration")
        << 3
        << QStringList{QStringLiteral("Nueva carpeta @folder-new"), QStringLiteral("Pegar @edit-paste (off)"),
                       sep};
}

void FenceBodyInputTest::emptyMenus()
{
    QFETCH(int, kind);
    QFETCH(QStringList, head);
    QVERIFY(start());
    Controller* controller = m_run.controller.get();
    QString id;
    if (kind == 1) {
        id = controller->createPortal(controller->primaryScreenName(), QRect(40, 40, 420, 300),
                                      m_folders.path());
    } else if (kind == 2) {
        WormholeSpec spec;
        // The category is enough to create the fence; its menu does not wait for results.
        spec.categories = {QStringLiteral("image")};
        id = controller->createWormhole(controller->primaryScreenName(), QRect(40, 40, 420, 300),
                                        QStringLiteral("Fotos"), spec);
    } else {
        id = plainFence({});
    }
    // The lock comes after the fence is created, so that only the menus are built under it.
    if (kind == 3)
        controller->changeSettings([](Settings& s) { s.configLocked = true; });

    QMenu fenceMenu;
    // Filled under the same settings as the body's menu. Comparing with this menu, and not with a
    // fixed list, keeps the test valid when fence entries are added or renamed.
    widgetOf(id)->fillFenceMenu(&fenceMenu, id);
    QCOMPARE(emptyMenuOf(id), head + menuLines(&fenceMenu));
}

void FenceBodyInputTest::newFolderAndPaste()
{
    QVERIFY(start({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    Controller* controller = m_run.controller.get();
    const QString fence = plainFence({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    FenceBody* body = bodyOf(fence);

    // In a plain fence: in the desktop folder, where the click was.
    const QRect b = body->itemRect(QStringLiteral("b.txt"));
    QMenu menu;
    // Two pixels inside the left edge of b.txt is insert position 1, so the new folder must come
    // between the two files.
    body->fillEmptyMenu(&menu, QPoint(b.left() + 2, b.center().y()));
    menuAction(&menu, QStringLiteral("Nueva carpeta"))->trigger();
    QVERIFY(QFileInfo(RunningController::desktopPath(QStringLiteral("Carpeta nueva"))).isDir());
    // The folder exists on disk as soon as the entry is triggered, but the fence takes it in
    // later, hence the waiting comparison.
    QTRY_COMPARE(controller->document().fence(fence)->entries,
                 (QList<FenceEntry>{{FenceEntry::File, QStringLiteral("a.txt")},
                                    {FenceEntry::File, QStringLiteral("Carpeta nueva")},
                                    {FenceEntry::File, QStringLiteral("b.txt")}}));
    QTRY_VERIFY(body->isRenaming());
    // The new folder opens for renaming by itself. The editor is closed here so that it does not
    // stay open during the portal half.
    body->finishRename(false);

    // In a portal: in its folder; and a pasted file goes there too.
    const QString folder = m_folders.filePath(QStringLiteral("Portal"));
    // The folder must exist before the portal is created on it.
    QVERIFY(QDir().mkpath(folder));
    const QString portal = controller->createPortal(controller->primaryScreenName(),
                                                    QRect(500, 40, 400, 300), folder);
    QMenu portalMenu;
    bodyOf(portal)->fillEmptyMenu(&portalMenu, QPoint(20, 20));
    menuAction(&portalMenu, QStringLiteral("Nueva carpeta"))->trigger();
    // The same name as on the desktop is no clash, because the portal creates it in a different
    // directory.
    QVERIFY(QFileInfo(folder + QStringLiteral("/Carpeta nueva")).isDir());
    QTRY_VERIFY(bodyOf(portal)->isRenaming());
    bodyOf(portal)->finishRename(false);

    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(RunningController::desktopPath(QStringLiteral("a.txt")))});
    // The clipboard takes ownership of the mime data, so it is allocated on the heap and not
    // deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
    QMenu pasteMenu;
    // A new menu is filled after the clipboard has changed, because the enabled state of Pegar is
    // set while filling. The line now lacks the (off) mark.
    bodyOf(portal)->fillEmptyMenu(&pasteMenu, QPoint(20, 20));
    QCOMPARE(zvtest::menuLine(menuAction(&pasteMenu, QStringLiteral("Pegar"))),
             QStringLiteral("Pegar @edit-paste"));
    menuAction(&pasteMenu, QStringLiteral("Pegar"))->trigger();
    // Pasting finishes in the background, so the test waits for the file. The original must still
    // be there afterwards: this is a copy and not a move.
    QTRY_VERIFY(QFile::exists(folder + QStringLiteral("/a.txt")));
    QVERIFY(QFile::exists(RunningController::desktopPath(QStringLiteral("a.txt"))));
}

void FenceBodyInputTest::takeOutOfFence()
{
    QVERIFY(start({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    Controller* controller = m_run.controller.get();
    const QStringList both{QStringLiteral("a.txt"), QStringLiteral("b.txt")};
    const QString fence = plainFence(both);
    FenceBody* body = bodyOf(fence);
    // Both files are selected but the menu is opened for a.txt alone; the entry must act on the
    // whole selection.
    body->setSelection({both.cbegin(), both.cend()});

    QMenu menu;
    body->buildItemMenu(&menu, QStringLiteral("a.txt"));
    QCOMPARE(menuLines(&menu).constLast(), QStringLiteral("Sacar del cerco @go-up"));
    menuAction(&menu, QStringLiteral("Sacar del cerco"))->trigger();
    QVERIFY(controller->document().fence(fence)->entries.isEmpty());
    // Both items are loose again, in their former order, and the next check shows that a.txt has
    // also been given a cell.
    QCOMPARE(controller->looseItemsOn(controller->primaryScreenName()), both);
    QVERIFY(controller->cellOf(QStringLiteral("a.txt")));

    // A portal's items belong to its folder: nothing to take out.
    QVERIFY(filesfakes::writeText(m_folders.filePath(QStringLiteral("p/x.txt")), "x"));
    const QString portal = controller->createPortal(controller->primaryScreenName(),
                                                    QRect(500, 40, 400, 300),
                                                    m_folders.filePath(QStringLiteral("p")));
    // The portal lists its folder asynchronously, and the item menu needs the item to be there.
    QTRY_VERIFY(bodyOf(portal)->visibleItems().contains(QStringLiteral("x.txt")));
    QMenu portalMenu;
    bodyOf(portal)->buildItemMenu(&portalMenu, QStringLiteral("x.txt"));
    // In the plain fence the take-out entry comes last; here the list ends with the entry that
    // precedes it.
    QCOMPARE(menuLines(&portalMenu).constLast(), QStringLiteral("Excluir del ocultado rápido [ ]"));
}

void FenceBodyInputTest::separatorMenu()
{
    QVERIFY(start({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    Controller* controller = m_run.controller.get();
    const QString fence = plainFence({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    controller->updateFence(fence, [](Fence& f) {
        f.entries.insert(1, FenceEntry{FenceEntry::Separator, QStringLiteral("Trabajo")});
    });
    FenceBody* body = bodyOf(fence);
    // Stays invalid if no separator has a slot, which the check after the loop catches before the
    // rectangle is used for clicks.
    QRect line;
    for (const FenceBody::Slot& slot : body->slotList()) {
        if (slot.entry.kind == FenceEntry::Separator)
            line = slot.rect;
    }
    QVERIFY(line.isValid());

    // A right click on the separator: its own menu; rename to an empty text.
    QStringList lines;
    QString title;
    QString label;
    QString initial;
    // Set up before the click, because the dialog opens while the click is still being handled.
    // The values are only recorded here: a failing QCOMPARE would return from the lambda and not
    // from the test.
    zvtest::DialogAnswerer<QInputDialog> answerer([&](QInputDialog* dialog) {
        title = dialog->windowTitle();
        label = dialog->labelText();
        initial = dialog->textValue();
        dialog->setTextValue(QString());
        dialog->accept();
    });
    zvtest::whenMenuShows(this, [&](QMenu* shown) {
        lines = menuLines(shown);
        QAction* rename = menuAction(shown, QStringLiteral("Renombrar separador"));
        // The menu is closed before the action runs, so the dialog does not open beneath a popup
        // that holds the input.
        shown->close();
        rename->trigger();
    });
    QTest::mouseClick(body, Qt::RightButton, {}, line.center());
    QCOMPARE(lines, (QStringList{QStringLiteral("Renombrar separador"), QStringLiteral("Quitar separador")}));
    QVERIFY(answerer.answered);
    QCOMPARE(title, QStringLiteral("Separador"));
    QCOMPARE(label, QStringLiteral("Texto:"));
    QCOMPARE(initial, QStringLiteral("Trabajo"));
    QCOMPARE(answerer.topic, QStringLiteral("vallas-separadores"));
    // An empty text is a valid answer: the separator stays as a bare line and is not removed.
    QCOMPARE(controller->document().fence(fence)->entries.at(1),
             (FenceEntry{FenceEntry::Separator, QString()}));

    // What is typed keeps to the length a restart keeps.
    zvtest::DialogAnswerer<QInputDialog> typing([](QInputDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        // Typed as real key presses into the dialog's line edit, so that its own length limit
        // applies. Of the 300 characters, kMaxTitleLength remain.
        QTest::keyClicks(edit, QString(300, u'x'));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    zvtest::whenMenuShows(this, [](QMenu* shown) {
        QAction* rename = menuAction(shown, QStringLiteral("Renombrar separador"));
        // This time the entry is chosen from the keyboard, which covers the ordinary way out of
        // the menu as well as the direct trigger used above.
        shown->setActiveAction(rename);
        QTest::keyClick(shown, Qt::Key_Return);
    });
    // The old rectangle still fits, because a separator's row is equally high with and without a
    // text.
    QTest::mouseClick(body, Qt::RightButton, {}, line.center());
    QTRY_VERIFY(typing.answered);
    QCOMPARE(controller->document().fence(fence)->entries.at(1),
             (FenceEntry{FenceEntry::Separator, QString(kMaxTitleLength, u'x')}));

    // Removing it closes the gap.
    zvtest::whenMenuShows(this, [&](QMenu* shown) {
        QAction* remove = menuAction(shown, QStringLiteral("Quitar separador"));
        shown->close();
        remove->trigger();
    });
    QTest::mouseClick(body, Qt::RightButton, {}, line.center());
    // Only the separator goes; the files on both sides keep their order.
    QCOMPARE(controller->document().fence(fence)->entries,
             (QList<FenceEntry>{{FenceEntry::File, QStringLiteral("a.txt")},
                                {FenceEntry::File, QStringLiteral("b.txt")}}));
}

void FenceBodyInputTest::separatorEditsOfAChangedFence()
{
    // The separator that a menu was opened for is gone when its entry is
    // chosen: nothing else is renamed or removed in its place.
    QVERIFY(start({QStringLiteral("a.txt")}));
    Controller* controller = m_run.controller.get();
    const QString fence = plainFence({QStringLiteral("a.txt")});
    controller->updateFence(fence, [](Fence& f) {
        // The separator takes index 0 and moves a.txt to 1.
        f.entries.prepend(FenceEntry{FenceEntry::Separator, QStringLiteral("Uno")});
    });
    FenceBody* body = bodyOf(fence);
    const QRect line = body->slotList().first().rect;
    bool chosen = false;
    zvtest::whenMenuShows(this, [&](QMenu* shown) {
        QAction* remove = menuAction(shown, QStringLiteral("Quitar separador"));
        shown->close();
        // The fence changes between opening the menu and choosing from it. Index 0 now holds
        // a.txt, so a removal that trusted the remembered index alone would take the file.
        controller->updateFence(fence, [](Fence& f) { f.entries.removeFirst(); });
        remove->trigger();
        chosen = true;
    });
    QTest::mouseClick(body, Qt::RightButton, {}, line.center());
    // Shows that the callback ran to its end, so the comparison below really follows a chosen
    // entry.
    QVERIFY(chosen);
    QCOMPARE(controller->document().fence(fence)->entries,
             (QList<FenceEntry>{{FenceEntry::File, QStringLiteral("a.txt")}}));
}

void FenceBodyInputTest::portalEntersFolders()
{
    QVERIFY(start());
    Controller* controller = m_run.controller.get();
    const QString folder = m_folders.filePath(QStringLiteral("Navegar"));
    // One call creates the portal's folder together with the subfolder to enter.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/Dentro")));
    const QString portal = controller->createPortal(controller->primaryScreenName(),
                                                    QRect(40, 40, 420, 300), folder);
    QTRY_VERIFY(bodyOf(portal)->visibleItems().contains(QStringLiteral("Dentro")));
    FenceBody* body = bodyOf(portal);
    QTest::mouseDClick(body, Qt::LeftButton, {}, body->itemRect(QStringLiteral("Dentro")).center());
    // The entered folder is stored relative to the portal's own folder, and it is set by the time
    // the double click returns.
    QCOMPARE(controller->document().fence(portal)->portalSub, QStringLiteral("Dentro"));

    // With navigation off a folder is no place to enter.
    controller->updateFence(portal, [](Fence& f) {
        f.portalNavigate = false;
        // The subfolder is cleared too, which takes the portal back to its top folder, where
        // Dentro is listed again.
        f.portalSub.clear();
    });
    QTRY_VERIFY(bodyOf(portal)->visibleItems().contains(QStringLiteral("Dentro")));
    // False tells the caller that the folder was not entered here.
    QVERIFY(!bodyOf(portal)->openInPlace(QStringLiteral("Dentro")));
    QVERIFY(controller->document().fence(portal)->portalSub.isEmpty());
}

void FenceBodyInputTest::moveByBody_data()
{
    QTest::addColumn<bool>("titleHidden");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("onIcon");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<bool>("moves");
    // The one combination that moves the fence. Each row below changes a single condition of this
    // one, and that alone must keep the fence in place.
    QTest::newRow("title hidden") << true << false << false << false << true;
    QTest::newRow("title shown") << false << false << false << false << false;
    QTest::newRow("locked") << true << true << false << false << false;
    QTest::newRow("on an icon") << true << false << true << false << false;
    QTest::newRow("with Ctrl") << true << false << false << true << false;
}

void FenceBodyInputTest::moveByBody()
{
    QFETCH(bool, titleHidden);
    QFETCH(bool, locked);
    QFETCH(bool, onIcon);
    QFETCH(bool, ctrl);
    QFETCH(bool, moves);
    QVERIFY(start({QStringLiteral("a.txt")}));
    Controller* controller = m_run.controller.get();
    // From here on start is the rectangle and hides the member function, which has already been
    // called.
    const QRect start(40, 40, 420, 300);
    const QString fence = plainFence({QStringLiteral("a.txt")}, start);
    controller->updateFence(fence, [=](Fence& f) {
        if (titleHidden)
            f.titleMode = TitleMode::Hidden;
        f.locked = locked;
    });
    FenceBody* body = bodyOf(fence);
    // Makes sure that the title really is in the state the row asks for, since the fence's default
    // mode is relied on for a shown title.
    QCOMPARE(widgetOf(fence)->titleShown(), !titleHidden);
    // With a single icon at the top, a point 20 pixels inside the bottom right corner is empty
    // space.
    const QPoint from = onIcon ? body->itemRect(QStringLiteral("a.txt")).center()
                               : QPoint(body->width() - 20, body->height() - 20);
    drag(body, from, QPoint(120, 80), ctrl ? Qt::ControlModifier : Qt::NoModifier);
    // With snapping off the result is exact: (40, 40) moves to (160, 120) and the size stays the
    // same.
    QCOMPARE(controller->fenceGeometry(fence)->rect,
             moves ? start.translated(120, 80) : start);
    // A press on an icon belongs to the icon and selects it, which is why the fence stays.
    if (onIcon)
        QCOMPARE(body->selection(), QSet<QString>{QStringLiteral("a.txt")});
}

void FenceBodyInputTest::grabCoveredTitle()
{
    QVERIFY(start());
    Controller* controller = m_run.controller.get();
    const QRect under(40, 40, 420, 300);
    const QString covered = plainFence({}, under);
    const QString over = plainFence({}, QRect(100, 20, 420, 300));
    FenceWidget* top = widgetOf(over);
    // Raised explicitly, so that the test does not depend on the order in which the widgets were
    // created.
    top->raise();
    const int th = widgetOf(covered)->titleHeight();
    // A point of the upper fence's body that lies on the lower fence's title.
    const QPoint onTitle(300, under.top() + th - 3);
    // Fence rectangles are in surface coordinates, so the point is mapped from the surface into
    // the body.
    const QPoint inBody = top->bodyWidget()->mapFrom(m_run.surface(), onTitle);
    QVERIFY(top->bodyWidget()->rect().contains(inBody));

    drag(top->bodyWidget(), inBody, QPoint(0, 300));
    // The drag goes to the fence whose title lies under the pointer; the one that received the
    // events stays where it was.
    QCOMPARE(controller->fenceGeometry(covered)->rect, under.translated(0, 300));
    QCOMPARE(controller->fenceGeometry(over)->rect, QRect(100, 20, 420, 300));
}

void FenceBodyInputTest::farseekRefusesFiles()
{
    QVERIFY(start());
    Controller* controller = m_run.controller.get();
    WormholeSpec spec;
    spec.categories = {QStringLiteral("image")};
    const QString farseek = controller->createWormhole(controller->primaryScreenName(),
                                                       QRect(40, 40, 420, 300),
                                                       QStringLiteral("Fotos"), spec);
    FenceBody* body = bodyOf(farseek);
    DragCounter counter;
    // The filter sits on the fence widget around the body, so it sees just those drag entries that
    // the body lets through.
    widgetOf(farseek)->installEventFilter(&counter);

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/etc/hostname"))});
    QDragEnterEvent refused(QPoint(20, 20), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(body, &refused);
    QVERIFY(refused.isAccepted());
    // Accepting stops the event from travelling up to the fence widget, while the ignore action
    // tells the source that nothing will be dropped.
    QCOMPARE(refused.dropAction(), Qt::IgnoreAction);
    QCOMPARE(counter.enters, 0);

    // A fence being dragged is the fence widget's business.
    QMimeData fenceDrag;
    // The body recognises a dragged fence by this format; the content plays no part in the check.
    fenceDrag.setData(QStringLiteral("application/x-zelvane-fence"), "{}");
    QDragEnterEvent passed(QPoint(20, 20), Qt::MoveAction, &fenceDrag, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(body, &passed);
    QCOMPARE(counter.enters, 1);
}

void FenceBodyInputTest::dropsAtInsertPosition()
{
    QVERIFY(start({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt"),
                   QStringLiteral("d.txt")}));
    Controller* controller = m_run.controller.get();
    const QString manual = plainFence({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    FenceBody* body = bodyOf(manual);
    const QRect b = body->itemRect(QStringLiteral("b.txt"));
    // The left half of b.txt is position 1. The two files go in there as a group and keep their
    // order, giving a, c, d, b.
    body->dropInternal({QStringLiteral("c.txt"), QStringLiteral("d.txt")}, QStringLiteral("c.txt"),
                       QPoint(), QPoint(b.left() + 2, b.center().y()));
    QCOMPARE(controller->document().fence(manual)->entries,
             (QList<FenceEntry>{{FenceEntry::File, QStringLiteral("a.txt")},
                                {FenceEntry::File, QStringLiteral("c.txt")},
                                {FenceEntry::File, QStringLiteral("d.txt")},
                                {FenceEntry::File, QStringLiteral("b.txt")}}));

    // A sorted fence takes them at the end of its own list; the sort places them.
    controller->updateFence(manual, [](Fence& f) { f.sort = SortMode::Name; });
    // a.txt must leave the fence first, so that dropping it counts as an arrival and not as a move
    // within the fence.
    controller->moveToLoose({QStringLiteral("a.txt")}, controller->primaryScreenName(), {});
    body->dropInternal({QStringLiteral("a.txt")}, QStringLiteral("a.txt"), QPoint(),
                       QPoint(b.left() + 2, b.center().y()));
    // By name a.txt would come first. Finding it last shows that sorting affects the display and
    // leaves the stored order alone.
    QCOMPARE(controller->document().fence(manual)->entries.constLast(),
             (FenceEntry{FenceEntry::File, QStringLiteral("a.txt")}));
}

QTEST_MAIN(FenceBodyInputTest)
#include "tst_fencebodyinput.moc"
