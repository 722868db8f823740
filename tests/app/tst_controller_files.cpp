// The controller's file commands on a running controller: real files in the
// harness's temporary home and desktop folder, the freedesktop trash under that
// home, the offscreen clipboard, launchers and opening through stand-ins for
// the systemd user manager and the desktop portal, message boxes answered as a
// user would.

#include "common/textdirection.h"
#include "support/app_runningcontroller.h"
#include "support/common_modalanswerer.h"
#include "support/files_fakes.h"
#include "support/files_probe.h"

#include "common/textdirection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using namespace zv;
using namespace Qt::StringLiterals;
using zvtest::Answerer;
using filesfakes::contentOf;
using filesfakes::urlsOf;

namespace {

// The clipboard owns the returned data and may drop it at its next change, so the checks call this
// again after a copy instead of keeping the pointer.
const QMimeData* clipboardData()
{
    return QGuiApplication::clipboard()->mimeData();
}

// The questions whose yes deletes, replaces, trusts or runs something.
enum Question { UntrustedLauncher, PermanentDelete, NameClash, FenceRemoval };

} // namespace

// Most tests fill the desktop through m_run.start(), give the controller one or more commands and
// then compare what is left: files on disk, cells and fences in the document, the clipboard, and
// the boxes an Answerer has seen. Results that may arrive through the event loop are polled with
// the QTRY macros; the others are checked as soon as the command returns. Slots ending in _data
// feed rows to the slot of the same name. The Answerer has to exist before the command that opens
// a box.
class ControllerFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void clipboardIsCut_data();
    void clipboardIsCut();
    void canPaste_data();
    void canPaste();
    void copyAndCut();
    void paste_data();
    void paste();
    void cancelledCutPasteKeepsClipboard();
    void pasteIntoFarseekDoesNothing();
    void dropOntoDesktop_data();
    void dropOntoDesktop();
    void dropDesktopFilesOntoFence();
    void dropOntoPortal();
    void dropWithoutLocalFiles();
    void moveIntoFolder();
    void newFolder();
    void newFolderInPortal();
    void rename_data();
    void rename();
    void renameListed_data();
    void renameListed();
    void openLauncher_data();
    void openLauncher();
    void openFiles();
    void trashAndDelete();
    void confirmDeletePermanently();
    void keysAnswerNo_data();
    void keysAnswerNo();

private:
    // Borrowed from m_run, which keeps ownership. A test has to call m_run.start() before using
    // this or the helpers below that go through it.
    Controller* controller() const { return m_run.controller.get(); }
    Document& doc() const { return m_run.doc(); }
    QString primary() const { return controller()->primaryScreenName(); }
    QString desktopPath(const QString& name) const
    {
        return RunningController::desktopDir() + u'/' + name;
    }
    // Looks the name up in the layout stored for the present screen signature. The empty optional
    // tells an icon with no place from one at a default cell, and reading the document afresh on
    // every call lets QTRY_COMPARE poll it.
    std::optional<IconCell> cellOf(const QString& name) const
    {
        // With no layout stored for this signature, value() gives an empty Layout, so the name
        // counts as not placed.
        const Layout layout = doc().layouts.value(controller()->screenSignature());
        if (!layout.icons.contains(name))
            return std::nullopt;
        return layout.icons.value(name);
    }
    // A file of the given name and content in the outside folder.
    QString outside(const QString& name, const QByteArray& content = "fuera")
    {
        const QString path = m_outside->filePath(name);
        // A failed write shows as a null path instead of the path of a file that is not there.
        return filesfakes::writeText(path, content) ? path : QString();
    }
    // A target on the bare desktop of the primary screen: the fence and folder fields keep their
    // defaults, while the fence and portal tests fill in those instead of the cell.
    DropTarget looseAt(const QPoint& cell) const
    {
        DropTarget target;
        target.screen = primary();
        target.cell = cell;
        return target;
    }

    RunningController m_run;
    // Behind a pointer because init() replaces it: every test function and every data row gets an
    // empty folder of its own.
    std::unique_ptr<QTemporaryDir> m_outside;
    // Made once and kept until the test object goes, since the probe script and the data directory
    // in it serve all tests.
    QTemporaryDir m_tools;
    QString m_probe;
    // Where the probe leaves its report. init() removes it, so its presence means that something
    // was run during the current test.
    QString m_report;
};

void ControllerFilesTest::initTestCase()
{
    // No applications are known to GIO, so nothing has a default one; the
    // MIME database stays, to tell launchers from other files.
    const QString data = m_tools.filePath(QStringLiteral("nodata"));
    // The link made next needs an existing directory to stand in.
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QFile::link(QStringLiteral("/usr/share/mime"), data + QStringLiteral("/mime")));
    // GLib reads this variable once and keeps the result, so it has to be set here, ahead of the
    // first controller, and not in a single test.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data));
    m_probe = m_tools.filePath(QStringLiteral("probe.sh"));
    m_report = m_tools.filePath(QStringLiteral("report.txt"));
    QVERIFY(filesfakes::writeProbe(m_probe, m_report));
}

void ControllerFilesTest::init()
{
    m_outside = std::make_unique<QTemporaryDir>();
    // No report is the usual case, so the result of remove() is not checked.
    QFile::remove(m_report);
    // Otherwise a cut or copy made by the previous test would still be there to paste.
    QGuiApplication::clipboard()->clear();
}

// Qt Test runs this after a failed test too, so a check that returns early does not leave a
// controller running into the next row.
void ControllerFilesTest::cleanup()
{
    // Stopped first, while the outside folder still exists; the reverse order would remove files
    // under a running controller.
    m_run.stop();
    m_outside.reset();
}

// The effect rows hold a four-byte number, lowest byte first. Only a plain move, 2, counts as a
// cut: 5 is copy and link (1 + 4), and 3 is move and copy (2 + 1), which leaves the choice open
// and so is no cut.
void ControllerFilesTest::clipboardIsCut_data()
{
    QTest::addColumn<QByteArray>("kdeMarker");
    QTest::addColumn<QByteArray>("dropEffect");
    QTest::addColumn<bool>("cut");
    // A null array stands for a format that is not on the clipboard at all; clipboardIsCut() tests
    // isNull() before setting it.
    const QByteArray none;
    QTest::newRow("KDE marker 1") << QByteArray("1") << none << true;
    QTest::newRow("KDE marker 0") << QByteArray("0") << none << false;
    QTest::newRow("KDE marker 11") << QByteArray("11") << none << false;
    // The length is given because the bytes contain NULs: read as a plain C string, this would end
    // after its first byte and become the too short case.
    QTest::newRow("drop effect move") << none << QByteArray("\x02\0\0\0", 4) << true;
    QTest::newRow("drop effect copy and link") << none << QByteArray("\x05\0\0\0", 4) << false;
    QTest::newRow("drop effect move and copy") << none << QByteArray("\x03\0\0\0", 4) << false;
    QTest::newRow("drop effect too short") << none << QByteArray("\x02\0\0", 3) << false;
    // The marker 0 alone means no cut, as the second row shows, but it does not overrule an effect
    // that says move.
    QTest::newRow("other marker loses to effect") << QByteArray("0") << QByteArray("\x02\0\0\0", 4)
                                                  << true;
    QTest::newRow("nothing") << none << none << false;
}

void ControllerFilesTest::clipboardIsCut()
{
    QFETCH(QByteArray, kdeMarker);
    QFETCH(QByteArray, dropEffect);
    QFETCH(bool, cut);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a"))});
    if (!kdeMarker.isNull())
        data.setData(QString(kCutSelectionMime), kdeMarker);
    if (!dropEffect.isNull())
        data.setData(QString(kPreferredDropEffectMime), dropEffect);
    QCOMPARE(zv::clipboardIsCut(&data), cut);
    // No clipboard data at all is an accepted argument and means no cut.
    QVERIFY(!zv::clipboardIsCut(nullptr));
}

void ControllerFilesTest::canPaste_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("pasteable");
    const QUrl web(QStringLiteral("https://example.org/a.txt"));
    const QUrl local = QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"));
    QTest::newRow("local file") << QList<QUrl>{local} << true;
    QTest::newRow("web only") << QList<QUrl>{web} << false;
    // One local file among the URLs is enough; the web address beside it does not spoil the paste.
    QTest::newRow("web and local") << QList<QUrl>{web, local} << true;
    QTest::newRow("no URLs") << QList<QUrl>{} << false;
}

void ControllerFilesTest::canPaste()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, pasteable);
    QVERIFY(m_run.start({}));
    // Not deleted here: setMimeData() below hands it over to the clipboard.
    auto* data = new QMimeData;
    // The row without URLs carries a path as plain text, to show that text which looks like a file
    // is still not pasteable.
    if (urls.isEmpty())
        data->setText(QStringLiteral("/tmp/a.txt"));
    else
        data->setUrls(urls);
    QGuiApplication::clipboard()->setMimeData(data);
    QCOMPARE(controller()->canPaste(), pasteable);
}

void ControllerFilesTest::copyAndCut()
{
    QVERIFY(m_run.start({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    QSignalSpy items(controller(), &Controller::itemsChanged);
    // Deliberately not in alphabetical order: the URLs on the clipboard must come in the order of
    // the names given.
    const QStringList names{QStringLiteral("b.txt"), QStringLiteral("a.txt")};
    controller()->copyItems(controller()->desktopFolder(), names, true);
    QCOMPARE(clipboardData()->urls(), urlsOf({desktopPath("b.txt"), desktopPath("a.txt")}));
    QCOMPARE(clipboardData()->data(QString(kCutSelectionMime)), QByteArray("1"));
    // A set, so unlike the URLs above the order says nothing here.
    QCOMPARE(controller()->cutPaths(), (QSet<QString>{desktopPath("a.txt"), desktopPath("b.txt")}));
    // A lower bound, as the number of signals for one command is left open; what counts is that
    // the icons are told to redraw.
    QVERIFY(items.size() >= 1);

    // A copy after a cut has to take back both the marker and the cut look, or a later paste would
    // move the file.
    controller()->copyItems(controller()->desktopFolder(), {QStringLiteral("a.txt")}, false);
    QVERIFY(!clipboardData()->hasFormat(QString(kCutSelectionMime)));
    QVERIFY(controller()->cutPaths().isEmpty());

    // Another program taking the clipboard ends the cut look.
    controller()->copyItems(controller()->desktopFolder(), {QStringLiteral("a.txt")}, true);
    // Without this, the signals from the copyItems() calls above would satisfy the last check by
    // themselves.
    items.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("otro programa"));
    // Polled because news of a clipboard change may need a turn of the event loop.
    QTRY_VERIFY(controller()->cutPaths().isEmpty());
    QVERIFY(items.size() >= 1);
}

void ControllerFilesTest::paste_data()
{
    QTest::addColumn<bool>("cut");
    QTest::newRow("after a cut") << true;
    QTest::newRow("after a copy") << false;
}

// The same paste from a folder outside the desktop, once as a move and once as a copy. The file
// must land in the cell asked for both times; the fate of the source and of the clipboard is what
// differs.
void ControllerFilesTest::paste()
{
    QFETCH(bool, cut);
    QVERIFY(m_run.start({}));
    const QString source = outside(QStringLiteral("nota.txt"));
    DesktopFolder folder(m_outside->path(), false);
    controller()->copyItems(&folder, {QStringLiteral("nota.txt")}, cut);
    controller()->paste(looseAt({2, 1}), nullptr);

    // Transfers may finish after paste() has returned, so the cell is polled; once it is set, the
    // content can be read directly.
    QTRY_COMPARE(cellOf(QStringLiteral("nota.txt")), (IconCell{primary(), 2, 1}));
    QCOMPARE(contentOf(desktopPath(QStringLiteral("nota.txt"))), QByteArray("fuera"));
    QTRY_COMPARE(QFile::exists(source), !cut);
    // After a cut the clipboard is used up, since its source path no longer exists. After a copy
    // the same file can be pasted again.
    QCOMPARE(controller()->canPaste(), !cut);
    QVERIFY(controller()->cutPaths().isEmpty());
}

// The desktop already has a nota.txt, so pasting the outside one raises the name clash. Cancelling
// must leave source, marker and cut look in place, so that the same cut can still be pasted
// somewhere else.
void ControllerFilesTest::cancelledCutPasteKeepsClipboard()
{
    QVERIFY(m_run.start({QStringLiteral("nota.txt")}));
    const QString source = outside(QStringLiteral("nota.txt"));
    DesktopFolder folder(m_outside->path(), false);
    controller()->copyItems(&folder, {QStringLiteral("nota.txt")}, true);
    Answerer answerer({{QStringLiteral("Cancelar"), false}});
    controller()->paste(looseAt({2, 1}), nullptr);
    // Checked without polling: the box is opened and answered inside the paste() call.
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("El archivo ya existe"));
    QVERIFY(QFile::exists(source));
    QVERIFY(zv::clipboardIsCut(clipboardData()));
    QCOMPARE(controller()->cutPaths(), QSet<QString>{source});
}

void ControllerFilesTest::pasteIntoFarseekDoesNothing()
{
    QVERIFY(m_run.start({}));
    outside(QStringLiteral("nota.txt"));
    DesktopFolder folder(m_outside->path(), false);
    controller()->copyItems(&folder, {QStringLiteral("nota.txt")}, false);
    const QString farseek = controller()->createWormhole(primary(), QRect(0, 0, 300, 200),
                                                         QStringLiteral("F"), WormholeSpec{});
    DropTarget target;
    target.fenceId = farseek;
    target.folder = m_outside->path(); // even one that names a folder
    controller()->paste(target, nullptr);
    // The target folder is the one the file was copied from, so a copy made beside it would show
    // up as a second entry.
    QCOMPARE(QDir(m_outside->path()).entryList(QDir::Files), QStringList{"nota.txt"});
}

void ControllerFilesTest::dropOntoDesktop_data()
{
    QTest::addColumn<QStringList>("sources"); // a leading "~" names a desktop file
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("arrived");
    // Several files fill cells downwards from the target: with {4, 2} as the drop cell, a.txt goes
    // to {4, 2}, b.txt to {4, 3} and c.txt to {4, 4}.
    QTest::newRow("three outside files moved")
        << QStringList{"a.txt", "b.txt", "c.txt"} << int(Qt::MoveAction)
        << QStringList{"a.txt", "b.txt", "c.txt"};
    // In this row and the next, mio.txt is already taken on the desktop, so the arrival gets the
    // number (2) and raises no question.
    QTest::newRow("desktop file copied beside itself")
        << QStringList{"~mio.txt"} << int(Qt::CopyAction) << QStringList{"mio (2).txt"};
    QTest::newRow("link under a free name")
        << QStringList{"mio.txt"} << int(Qt::LinkAction) << QStringList{"mio (2).txt"};
}

void ControllerFilesTest::dropOntoDesktop()
{
    QFETCH(QStringList, sources);
    QFETCH(int, action);
    QFETCH(QStringList, arrived);
    QVERIFY(m_run.start({QStringLiteral("mio.txt")}));
    // Remembered before the drop, to show below that the icon already there keeps its cell.
    const std::optional<IconCell> mine = cellOf(QStringLiteral("mio.txt"));
    QStringList paths;
    for (const QString& name : sources)
        paths.append(name.startsWith(u'~') ? desktopPath(name.mid(1)) : outside(name));

    controller()->dropUrls(urlsOf(paths), Qt::DropAction(action), looseAt({4, 2}), nullptr);
    // Each arrival is polled on its own, as the files may come in one after another.
    for (int i = 0; i < arrived.size(); ++i)
        QTRY_COMPARE(cellOf(arrived.at(i)), (IconCell{primary(), 4, 2 + i}));
    QCOMPARE(cellOf(QStringLiteral("mio.txt")), mine);
    // A move takes the source away, while copy and link must leave it where it was.
    for (const QString& path : std::as_const(paths))
        QCOMPARE(QFile::exists(path), action != Qt::MoveAction);
    if (action == Qt::LinkAction)
        QCOMPARE(QFileInfo(desktopPath(arrived.first())).symLinkTarget(), paths.first());
}

// Files that already lie on the desktop only change their membership when dropped on a fence, even
// with a move action: the entries are rearranged and nothing on disk is touched.
void ControllerFilesTest::dropDesktopFilesOntoFence()
{
    QVERIFY(m_run.start({"a", "b", "x", "y"}));
    const QString id = m_run.addFence(primary(), QRect(500, 300, 300, 200));
    // An index of -1 appends, which gives the fence the order x, y before the drop.
    doc().assign(QStringLiteral("x"), id, -1);
    doc().assign(QStringLiteral("y"), id, -1);
    DropTarget target;
    target.fenceId = id;
    // Position 1 lies between x and y. The dropped files go in there as a block in their own
    // order, giving x, a, b, y.
    target.index = 1;
    controller()->dropUrls(urlsOf({desktopPath("a"), desktopPath("b")}), Qt::MoveAction, target,
                           nullptr);
    QStringList names;
    for (const FenceEntry& entry : doc().fence(id)->entries)
        names.append(entry.name);
    QCOMPARE(names, (QStringList{"x", "a", "b", "y"}));
    QVERIFY(QFile::exists(desktopPath("a")) && QFile::exists(desktopPath("b")));
}

void ControllerFilesTest::dropOntoPortal()
{
    QVERIFY(m_run.start({}));
    QTemporaryDir portalDir;
    const QString portal = controller()->createPortal(primary(), QRect(0, 0, 300, 200),
                                                      portalDir.path());
    // Takes the name a.txt in the portal folder beforehand, so the link dropped next has to become
    // a (2).txt.
    filesfakes::writeText(portalDir.filePath(QStringLiteral("a.txt")), "ya estaba");
    const QString a = outside(QStringLiteral("a.txt"));
    const QString b = outside(QStringLiteral("b.txt"));
    DropTarget target;
    target.fenceId = portal;
    target.folder = portalDir.path();
    // The root directory has no file name to link under and the web address is no local file; both
    // are passed over without stopping the link to a.txt.
    controller()->dropUrls(urlsOf({a, QStringLiteral("/")}) + QList<QUrl>{QUrl("https://x.org/c")},
                           Qt::LinkAction, target, nullptr);
    QCOMPARE(QFileInfo(portalDir.filePath(QStringLiteral("a (2).txt"))).symLinkTarget(), a);
    controller()->dropUrls(urlsOf({b}), Qt::MoveAction, target, nullptr);
    QTRY_VERIFY(QFile::exists(portalDir.filePath(QStringLiteral("b.txt"))));
    QVERIFY(!QFile::exists(b));
    // The three are a.txt, its link a (2).txt and b.txt. QDir::System would list a broken link as
    // well, so a stray one could not escape the count.
    QCOMPARE(QDir(portalDir.path()).entryList(QDir::Files | QDir::System).size(), 3);
    // Nothing of it belongs to the desktop.
    QVERIFY(doc().fence(portal)->entries.isEmpty());
    QVERIFY(!cellOf(QStringLiteral("b.txt")));
}

void ControllerFilesTest::dropWithoutLocalFiles()
{
    QVERIFY(m_run.start({QStringLiteral("a")}));
    // doc() returns a reference, so a real copy is needed to have something to compare with after
    // the drops.
    const Document before = doc();
    QSignalSpy layout(controller(), &Controller::layoutChanged);
    // Two ways of bringing nothing: first a URL that is not local, then an empty list. Neither may
    // alter the document or announce a layout change.
    controller()->dropUrls({QUrl(QStringLiteral("https://example.org/a"))}, Qt::CopyAction,
                           looseAt({1, 1}), nullptr);
    controller()->dropUrls({}, Qt::MoveAction, looseAt({1, 1}), nullptr);
    QCOMPARE(doc(), before);
    QCOMPARE(layout.size(), 0);
}

void ControllerFilesTest::moveIntoFolder()
{
    QVERIFY(m_run.start({}));
    QTemporaryDir target;
    const QString a = outside(QStringLiteral("a.txt"));
    // A link drop onto a folder moves.
    controller()->moveIntoFolder(urlsOf({a}), target.path(), Qt::LinkAction, nullptr);
    QTRY_VERIFY(QFile::exists(target.filePath(QStringLiteral("a.txt"))));
    QVERIFY(!QFile::exists(a));
    const QString b = outside(QStringLiteral("b.txt"));
    // The target here is the dropped file itself, so the move must be refused and leave the file
    // in place.
    controller()->moveIntoFolder(urlsOf({b}), b, Qt::MoveAction, nullptr); // not a folder
    QVERIFY(QFile::exists(b));
}

void ControllerFilesTest::newFolder()
{
    QVERIFY(m_run.start({}));
    controller()->newFolder(looseAt({3, 2}), nullptr);
    const QString name = QStringLiteral("Carpeta nueva");
    QVERIFY(QFileInfo(desktopPath(name)).isDir());
    QCOMPARE(cellOf(name), (IconCell{primary(), 3, 2}));
    // Already being renamed on the surface it landed on.
    auto* editor = m_run.surface()->findChild<QLineEdit*>();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->text(), name);

    // Asked for while the first name is still being edited; the taken name leads to the number
    // (2), and the folder still lands in its own cell.
    controller()->newFolder(looseAt({3, 3}), nullptr);
    QCOMPARE(cellOf(QStringLiteral("Carpeta nueva (2)")), (IconCell{primary(), 3, 3}));
}

void ControllerFilesTest::newFolderInPortal()
{
    QVERIFY(m_run.start({}));
    QTemporaryDir portalDir;
    const QString portal = controller()->createPortal(primary(), QRect(0, 0, 300, 200),
                                                      portalDir.path());
    DropTarget target;
    target.fenceId = portal;
    target.folder = portalDir.path();
    controller()->newFolder(target, nullptr);
    // The portal's own source knows the new folder at once, with no rescan from the test.
    QVERIFY(controller()->sourceFor(portal)->item(QStringLiteral("Carpeta nueva")));
    QVERIFY(!QFile::exists(desktopPath(QStringLiteral("Carpeta nueva"))));

    // A folder that cannot be written to: a warning, nothing made.
    DropTarget nowhere = target;
    // The parent is missing too, so a plain mkdir has nowhere to work.
    nowhere.folder = portalDir.filePath(QStringLiteral("missing/deeper"));
    // Given no answers, it still records the boxes that appear.
    Answerer answerer;
    controller()->newFolder(nowhere, nullptr);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Nueva carpeta"));
    QVERIFY(!QFile::exists(nowhere.folder));
}

void ControllerFilesTest::rename_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: the rename succeeds
    QTest::newRow("plain") << "b.txt" << "";
    // The name stands in its own isolate, as any name set into a message.
    const QString invalid = QStringLiteral("El nombre «%1» no es válido.");
    QTest::newRow("slash") << "a/b" << invalid.arg(isolatedName(QStringLiteral("a/b")));
    QTest::newRow("dot") << "." << invalid.arg(isolatedName(QStringLiteral(".")));
    QTest::newRow("dot dot") << ".." << invalid.arg(isolatedName(QStringLiteral("..")));
    // The NUL goes in through arg(), because text taken from a C string would stop at it and
    // arrive as a mere x, which is a valid name.
    QTest::newRow("NUL") << QStringLiteral("x%1y").arg(QChar(0))
                         << invalid.arg(isolatedName(QStringLiteral("x%1y").arg(QChar(0))));
    // rename() puts otro.txt on the desktop next to a.txt, which makes this name a clash.
    QTest::newRow("taken") << "otro.txt"
                           << QStringLiteral("Ya existe un elemento llamado «%1».")
                                  .arg(isolatedName(QStringLiteral("otro.txt")));
}

// Three things hang on a file's name besides the file: its place in a fence, its use count and its
// cut mark. A rename has to carry all of them over, and a refused one has to leave them on the old
// name.
void ControllerFilesTest::rename()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QVERIFY(m_run.start({QStringLiteral("a.txt"), QStringLiteral("otro.txt")}));
    const QString id = m_run.addFence(primary(), QRect(500, 300, 300, 200));
    doc().assign(QStringLiteral("a.txt"), id, -1);
    doc().useCount.insert(QStringLiteral("a.txt"), 4);
    controller()->copyItems(controller()->desktopFolder(), {QStringLiteral("a.txt")}, true);

    Answerer answerer;
    const bool renamed =
        controller()->renameItem(controller()->desktopFolder(), QStringLiteral("a.txt"), typed, nullptr);
    QCOMPARE(renamed, message.isEmpty());
    // The name everything should hang on afterwards: for the row plain it is b.txt, for the
    // refused rows still a.txt. The checks that follow then serve both outcomes.
    const QString now = renamed ? typed : QStringLiteral("a.txt");
    QVERIFY(QFile::exists(desktopPath(now)));
    QCOMPARE(doc().fence(id)->indexOfFile(now), 0);
    QCOMPARE(doc().useCount.value(now), 4);
    // The cut was made under the old name, so the path must be rewritten on success or the icon
    // would lose its cut look.
    QCOMPARE(controller()->cutPaths(), QSet<QString>{desktopPath(now)});
    QVERIFY(controller()->desktopFolder()->item(now));
    if (renamed) {
        QCOMPARE(answerer.seen.size(), 0);
        QVERIFY(!QFile::exists(desktopPath(QStringLiteral("a.txt"))));
    } else {
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("No se pudo renombrar"));
        QCOMPARE(answerer.seen.first().text, message);
    }
}

// Keys in a listed folder are paths relative to its root, so the new key must keep its directory
// part. From sub/a.txt, the key sub/b.txt renames in place, while b.txt would leave sub and is
// refused as invalid.
void ControllerFilesTest::renameListed_data()
{
    QTest::addColumn<QString>("newKey");
    QTest::addColumn<QString>("message");
    QTest::newRow("prefix missing") << "b.txt"
                                    << QStringLiteral("El nombre «%1» no es válido.").arg(isolatedName(u"b.txt"_s));
    QTest::newRow("in place") << "sub/b.txt" << "";
}

void ControllerFilesTest::renameListed()
{
    QFETCH(QString, newKey);
    QFETCH(QString, message);
    QVERIFY(m_run.start({}));
    outside(QStringLiteral("sub/a.txt"));
    DesktopFolder listed(m_outside->path(), DesktopFolder::Kind::Listed);
    // The list is handed over by the test; renameItem() looks its file up by the key given here.
    listed.setList({ListedFile{QStringLiteral("sub/a.txt"), QDateTime::currentDateTime(), 5}});
    Answerer answerer;
    const bool renamed =
        controller()->renameItem(&listed, QStringLiteral("sub/a.txt"), newKey, nullptr);
    QCOMPARE(renamed, message.isEmpty());
    if (renamed) {
        QVERIFY(QFile::exists(m_outside->filePath(newKey)));
        // The list follows the rename: the entry must be found under its new key without another
        // setList().
        QVERIFY(listed.item(newKey));
        QCOMPARE(answerer.seen.size(), 0);
    } else {
        QVERIFY(QFile::exists(m_outside->filePath(QStringLiteral("sub/a.txt"))));
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text, message);
    }
}

void ControllerFilesTest::openLauncher_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("started");
    QTest::newRow("trusted and run") << "Confiar y ejecutar" << true;
    QTest::newRow("refused") << "Cancelar" << false;
}

void ControllerFilesTest::openLauncher()
{
    QFETCH(QString, answer);
    QFETCH(bool, started);
    filesfakes::Services fakes(filesfakes::Services::Systemd);
    QVERIFY(fakes.registered());
    QVERIFY(m_run.start({}));
    const QString name = QStringLiteral("sonda.desktop");
    QVERIFY(filesfakes::writeText(desktopPath(name),
                                  "[Desktop Entry]\nType=Application\nName=Sonda\nExec="
                                      + QFile::encodeName(m_probe) + " uno\n"));
    // Makes the launcher known to the folder now, as openItems() takes names and the file was
    // written after start().
    controller()->desktopFolder()->rescan();

    Answerer answerer({{answer, false}});
    // The second name matches nothing on the desktop. It must be passed over quietly, so the only
    // box seen is the one about the launcher.
    controller()->openItems(controller()->desktopFolder(), {name, QStringLiteral("absent")},
                            nullptr);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Lanzador no confiable"));
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("El lanzador «%1» no está marcado como de confianza.\n"
                            "Ejecútelo solo si sabe de dónde viene.")
                 .arg(isolatedName(u"Sonda"_s)));
    QCOMPARE(answerer.seen.first().topic, QStringLiteral("iconos-abrir"));
    // Trust is kept as the executable bit of the launcher file: accepting sets it, and cancelling
    // leaves it off.
    QCOMPARE(QFileInfo(desktopPath(name)).isExecutable(), started);
    // Only a launcher that really started counts as used; a refused one stays at 0.
    QCOMPARE(doc().useCount.value(name), started ? 1 : 0);
    if (started) {
        const filesfakes::ProbeRun run = filesfakes::waitForProbe(m_report);
        QVERIFY(run.ran);
        // The report holds the arguments received, which shows that the Exec line was split into
        // program and argument.
        QCOMPARE(run.args, QStringList{QStringLiteral("uno")});
    } else {
        QVERIFY(!QFile::exists(m_report));
        QCOMPARE(fakes.unitCalls().size(), 0);
    }
}

void ControllerFilesTest::openFiles()
{
    filesfakes::Services fakes(filesfakes::Services::Portal);
    QVERIFY(fakes.registered());
    QVERIFY(m_run.start({}));
    // The length is explicit because the content begins with a NUL byte.
    QVERIFY(filesfakes::writeText(desktopPath(QStringLiteral("datos.zvunknown")),
                                  QByteArray("\x00\x01\x02", 3)));
    QVERIFY(filesfakes::writeText(desktopPath(QStringLiteral("ido.zvunknown")), "x"));
    controller()->desktopFolder()->rescan();
    // Removed after the rescan, so the folder still lists the item and openItems() meets a name
    // whose file is gone.
    QVERIFY(QFile::remove(desktopPath(QStringLiteral("ido.zvunknown")))); // gone before opening

    Answerer answerer;
    controller()->openItems(controller()->desktopFolder(),
                            {QStringLiteral("datos.zvunknown"), QStringLiteral("ido.zvunknown")},
                            nullptr);
    // Polled as the request travels over D-Bus. One call is expected for two names: the vanished
    // file fails before the portal is asked.
    QTRY_COMPARE(fakes.portalCalls().size(), 1);
    QCOMPARE(fakes.portalCalls().first().openedPath, desktopPath(QStringLiteral("datos.zvunknown")));
    QCOMPARE(doc().useCount.value(QStringLiteral("datos.zvunknown")), 1);
    // A failed opening is not a use.
    QCOMPARE(doc().useCount.value(QStringLiteral("ido.zvunknown")), 0);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("No se pudo abrir"));
    // Name and path stand in separate isolates, the path on a line of its own.
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("No se pudo abrir «%1».\n").arg(isolatedName(u"ido.zvunknown"_s))
                 + isolatedName(desktopPath(QStringLiteral("ido.zvunknown"))));
}

void ControllerFilesTest::trashAndDelete()
{
    QVERIFY(m_run.start({"papelera.txt", "borrar.txt", "queda.txt"}));
    DesktopFolder* desktop = controller()->desktopFolder();
    // Used up in this order: the first closes the warning about the missing file, the second
    // refuses to delete queda.txt, the third agrees to delete borrar.txt.
    Answerer answerer({{QStringLiteral("Aceptar"), false},
                       {QStringLiteral("Cancelar"), false},
                       {QStringLiteral("Eliminar definitivamente"), false}});
    // One good and one missing name. The good one goes to the trash without a question, and the
    // single box names the one that failed.
    controller()->trashItems(desktop, {QStringLiteral("papelera.txt"), QStringLiteral("nada.txt")},
                             nullptr);
    const QString trashed = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                            + QStringLiteral("/Trash/files/papelera.txt");
    QVERIFY(QFile::exists(trashed));
    QVERIFY(!desktop->item(QStringLiteral("papelera.txt")));
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.at(0).title, QStringLiteral("Papelera"));
    QVERIFY(answerer.seen.at(0).text.contains(QStringLiteral("nada.txt")));

    // The refused deletion comes first, to show that the file outlives a no before the same
    // command succeeds on another file.
    controller()->deleteItems(desktop, {QStringLiteral("queda.txt")}, nullptr);
    QVERIFY(QFile::exists(desktopPath(QStringLiteral("queda.txt"))));
    controller()->deleteItems(desktop, {QStringLiteral("borrar.txt")}, nullptr);
    QVERIFY(!QFile::exists(desktopPath(QStringLiteral("borrar.txt"))));
    QVERIFY(!desktop->item(QStringLiteral("borrar.txt")));
    // One box from the trash command and one for each of the two deletions.
    QCOMPARE(answerer.seen.size(), 3);
    QCOMPARE(answerer.seen.at(2).text,
             QStringLiteral("¿Eliminar definitivamente «%1»?\n\nEsta acción no pasa por "
                            "la papelera y no se puede deshacer.")
                 .arg(isolatedName(u"borrar.txt"_s)));
    QCOMPARE(answerer.seen.at(2).topic, QStringLiteral("iconos-papelera"));
}

void ControllerFilesTest::confirmDeletePermanently()
{
    Answerer answerer({{QStringLiteral("Cancelar"), false}, {QStringLiteral("Cancelar"), false}});
    // An empty list is a no without any box, which is why a single box has been seen after two
    // calls.
    QVERIFY(!Controller::confirmDeletePermanently(nullptr, {}));
    QVERIFY(!Controller::confirmDeletePermanently(nullptr, {"a", "b"}));
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Eliminar definitivamente"));
    QVERIFY(answerer.seen.first().text.startsWith(
        QStringLiteral("¿Eliminar definitivamente los elementos seleccionados (2)?\n\n")));

    // The count in the digits of the language in force, as every other count.
    const QLocale before;
    QLocale::setDefault(QLocale(u"ar_EG"_s));
    QVERIFY(!Controller::confirmDeletePermanently(nullptr, {"a", "b"}));
    // Restored before the checks: a failing QCOMPARE returns at once and would leave the Arabic
    // locale set for the tests that follow.
    QLocale::setDefault(before);
    QCOMPARE(answerer.seen.size(), 2);
    // U+0662 is the Arabic-Indic digit two, for the two names passed.
    QVERIFY2(answerer.seen.at(1).text.contains(u"(\u0662)"_s), qPrintable(answerer.seen.at(1).text));
}

void ControllerFilesTest::keysAnswerNo_data()
{
    // Question and key travel as plain integers and are cast back in keysAnswerNo().
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("answeredBy");
    const int enter = Qt::Key_Return;
    const int escape = Qt::Key_Escape;
    QTest::newRow("untrusted launcher, Return")
        << int(UntrustedLauncher) << enter << "Lanzador no confiable" << "Cancelar";
    QTest::newRow("untrusted launcher, Escape")
        << int(UntrustedLauncher) << escape << "Lanzador no confiable" << "Cancelar";
    QTest::newRow("permanent delete, Return")
        << int(PermanentDelete) << enter << "Eliminar definitivamente" << "Cancelar";
    QTest::newRow("permanent delete, Escape")
        << int(PermanentDelete) << escape << "Eliminar definitivamente" << "Cancelar";
    // Keeping both leaves the file that is there as it was.
    QTest::newRow("name clash on a drop, Return")
        << int(NameClash) << enter << "El archivo ya existe" << "Conservar ambos";
    QTest::newRow("name clash on a drop, Escape")
        << int(NameClash) << escape << "El archivo ya existe" << "Cancelar";
    QTest::newRow("fence removal, Return") << int(FenceRemoval) << enter << "Borrar el cerco"
                                           << "Cancelar";
    QTest::newRow("fence removal, Escape") << int(FenceRemoval) << escape << "Borrar el cerco"
                                           << "Cancelar";
}

// A reflexive key on a question that can destroy or run something leaves
// every file, its mode and the fences as they were, and runs nothing.
void ControllerFilesTest::keysAnswerNo()
{
    QFETCH(int, question);
    QFETCH(int, key);
    QFETCH(QString, title);
    QFETCH(QString, answeredBy);
    filesfakes::Services fakes(filesfakes::Services::Systemd);
    QVERIFY(fakes.registered());
    const QString kept = QStringLiteral("nota.txt");
    // The harness fills the file with a single x, which the content check further down relies on.
    QVERIFY(m_run.start({kept}));
    const QString launcherName = QStringLiteral("sonda.desktop");
    QVERIFY(filesfakes::writeText(desktopPath(launcherName),
                                  "[Desktop Entry]\nType=Application\nName=Sonda\nExec="
                                      + QFile::encodeName(m_probe) + " uno\n"));
    // Set explicitly so that the launcher surely starts without an executable bit, whatever mode
    // it was written with.
    QVERIFY(QFile::setPermissions(desktopPath(launcherName),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                      | QFile::ReadOther));
    // Read back instead of reusing the flags above, because Qt also reports the rights of the
    // current user, which would make the comparison fail.
    const QFile::Permissions mode = QFile::permissions(desktopPath(launcherName));
    DesktopFolder* desktop = controller()->desktopFolder();
    desktop->rescan();
    const QString fence = m_run.addFence(primary(), QRect(400, 300, 300, 200));
    // Same name as the desktop file but other content, so that a replacement would show when the
    // content is compared.
    const QString incoming = outside(kept, "otra");

    // Presses a key instead of choosing a button by its text; the box's own default and escape
    // buttons decide the outcome, and answeredBy tells which one it was.
    Answerer answerer({Answerer::Answer::pressing(Qt::Key(key))});
    switch (Question(question)) {
    case UntrustedLauncher:
        controller()->openItems(desktop, {launcherName}, nullptr);
        break;
    case PermanentDelete:
        controller()->deleteItems(desktop, {kept}, nullptr);
        break;
    case NameClash:
        controller()->dropUrls(urlsOf({incoming}), Qt::CopyAction, looseAt({4, 2}), nullptr);
        // Return keeps both files, so the copy has to arrive under the free name before the checks
        // go on. Escape cancels, and there is nothing to wait for.
        if (answeredBy == QStringLiteral("Conservar ambos"))
            QTRY_VERIFY(QFile::exists(desktopPath(QStringLiteral("nota (2).txt"))));
        break;
    case FenceRemoval:
        controller()->deleteFence(fence, nullptr);
        break;
    }
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, title);
    QCOMPARE(answerer.seen.first().answeredBy, answeredBy);

    // From here on the checks run for every question, not just the one asked, so a key that set
    // off some other action would be noticed too.
    QCOMPARE(contentOf(desktopPath(kept)), QByteArray("x"));
    QCOMPARE(QFile::permissions(desktopPath(launcherName)), mode);
    QVERIFY(!QFileInfo(desktopPath(launcherName)).isExecutable());
    QVERIFY(!QFile::exists(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/Trash/files/") + kept));
    QVERIFY(doc().fence(fence));
    // Leaves time for a launcher started by mistake to write its report; checked at once, its
    // absence would prove little.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(m_report));
    QCOMPARE(fakes.unitCalls().size(), 0);
    // A cancelled drop brings nothing in, not even a copy beside.
    if (answeredBy == QStringLiteral("Cancelar"))
        QVERIFY(!QFile::exists(desktopPath(QStringLiteral("nota (2).txt"))));
}

// The macro creates the application object before any test function runs; the clipboard and the
// widgets depend on it. The moc include below is needed because the Q_OBJECT class is declared in
// a source file, not in a header.
QTEST_MAIN(ControllerFilesTest)
#include "tst_controller_files.moc"
