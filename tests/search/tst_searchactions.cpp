/*
 * Drives the search window's result list as a user would, with keys, context menu, double-click,
 * tooltips and drag data, and checks the effect on the disk, the clipboard and the rows. A test
 * first calls rowsOf(), which creates the files, opens a window on them and waits for the search
 * to end; it then selects rows and acts. Dialogs block the code that opens them, so a Modals
 * object with prepared answers must exist before the action. The temporary folder is shared by all
 * tests, while each window is deleted in cleanup().
 */
#include "search/searchdialog.h"

#include "common/textdirection.h"

#include "support/files_fakes.h"
#include "support/files_oddnames.h"
#include "support/files_probe.h"
#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

using namespace zv;
using filesfakes::writeText;

namespace {

// What came up modally (a box, an input dialog or a popup menu) and how it
// was answered, in order. A dialog without an answer left is closed, so that
// a failing test never hangs.
class Modals : public QObject
{
public:
    using Answer = std::function<void(QWidget*)>;

    // A copy of what the widget showed, because the widget may be gone by the time the test looks.
    struct Seen
    {
        QString title;
        QString text;
        QStringList entries; // buttons of a box, entries of a menu ("-" a separator)
    };

    // Polls from a timer because the test itself is stuck inside the call that opened the dialog,
    // whose own event loop still serves timers. The answers are used up in order, one for each
    // dialog, so a test must list them in the order the dialogs will appear.
    explicit Modals(QList<Answer> answers = {}) : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, &Modals::poll);
        m_timer.start(10);
    }

    QList<Seen> seen;

private:
    void poll()
    {
        // An open menu is a popup and not a modal widget, so it is looked for first; other popups
        // are passed over in favour of the modal dialog.
        QWidget* w = QApplication::activePopupWidget();
        if (!qobject_cast<QMenu*>(w))
            w = QApplication::activeModalWidget();
        // The mark sits on the widget itself, so a dialog that stays open over several ticks is
        // recorded and answered once. A widget object shown a second time would be ignored.
        if (!w || w->property("zvSeen").toBool())
            return;
        w->setProperty("zvSeen", true);
        Seen s{w->windowTitle(), {}, {}};
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            s.text = box->text();
            for (QAbstractButton* b : box->buttons())
                s.entries.append(b->text());
        } else if (auto* input = qobject_cast<QInputDialog*>(w)) {
            // Label and initial value are joined by a bar, as in "Nombre:|informe.txt".
            s.text = input->labelText() + u'|' + input->textValue();
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            for (QAction* a : menu->actions())
                s.entries.append(a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        // Recorded before it is answered, while the widget still has its texts.
        seen.append(s);
        if (m_answers.isEmpty()) {
            w->close();
            return;
        }
        // The answer leaves the list before it runs, so it cannot serve two dialogs.
        m_answers.takeFirst()(w);
    }

    QList<Answer> m_answers;
    QTimer m_timer;
};

// Answers a menu or a message box by choosing the entry or button whose text is exactly the given
// one. If there is none, the widget is closed, so a wrong label shows up as a failed check later
// and not as a hang.
Modals::Answer press(const QString& text)
{
    // The text is captured by copy because the answer runs later, from the timer, when the
    // caller's argument no longer exists.
    return [text](QWidget* w) {
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            for (QAction* a : menu->actions()) {
                if (a->text() == text) {
                    // As a user does: the menu closes before the entry runs.
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            menu->close();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == text) {
                    b->click();
                    return;
                }
            }
        }
        w->close();
    };
}

// Answers an input dialog by replacing its whole value and accepting it. It must stand at a place
// in the answer list where an input dialog comes up, as it handles no other widget.
Modals::Answer type(const QString& text)
{
    return [text](QWidget* w) {
        auto* input = qobject_cast<QInputDialog*>(w);
        input->setTextValue(text);
        input->accept();
    };
}

// Gives an empty list for a file that does not exist yet, so a test can poll it until another
// process has written to it.
QStringList lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// Files made by one test stay in m_dir for the next ones, so a test that depends on a file's
// content or absence must set that up itself.
class TestSearchActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void clipboardFormats_data();
    void clipboardFormats();
    void contextMenu_data();
    void contextMenu();
    void menuActsOnTheClickedRowOrTheSelection();
    void openingManyAsksFirst();
    void launchersAskForTrust();
    void rename();
    void trashAndDelete();
    void trashingAFolderDropsTheRowsInIt();
    void sizeTooltip();
    void dragOut();
    void oddNameActions();

private:
    QString path(const QString& rel) const { return m_dir.filePath(rel); }
    // A window whose rows are the given files, in this order.
    SearchDialog* rowsOf(const QStringList& rels);
    // Looked up afresh on each call, since rowsOf() replaces the window and its list; a window
    // must be open.
    QTreeWidget* list() const { return m_window->findChild<QTreeWidget*>(QStringLiteral("resultList")); }
    QTreeWidgetItem* row(const QString& name) const;
    void select(const QStringList& names);
    void rightClick(const QString& name);
    // A key on the list, which must have the focus for its keys to work.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    QTemporaryDir m_dir;
    QString m_report;
    QPointer<SearchDialog> m_window;
};

void TestSearchActions::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A viewer that reports what it was asked to open, as the default for text.
    m_report = path(QStringLiteral("opened.txt"));
    // Installed once, before any test opens a text file, so that opening one leaves a report
    // instead of starting a real program.
    QVERIFY(filesfakes::installTextViewer(path(QStringLiteral("viewer.sh")), m_report));
}

void TestSearchActions::init()
{
    // A report left by an earlier test would otherwise be taken for the viewer's run in this one.
    QFile::remove(m_report);
}

void TestSearchActions::cleanup()
{
    // The QPointer turns null with the deletion, so rowsOf() can delete again, and a test that
    // opened no window deletes a null pointer, which does nothing.
    delete m_window.data();
    // Waits for background work to end, so that none of it touches the files or the windows of the
    // next test.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
}

// Opens a window that searches just the given paths, relative to m_dir, and returns once the
// search is over and the list has the focus. On failure it returns null, which is why callers wrap
// it in QVERIFY.
SearchDialog* TestSearchActions::rowsOf(const QStringList& rels)
{
    delete m_window.data();
    QStringList files;
    for (const QString& rel : rels) {
        files.append(path(rel));
        // What already exists is left alone, so folders and files with special content must be
        // made before the call. Other files are created with their own relative name as content.
        if (!QFileInfo::exists(path(rel)) && !writeText(path(rel), rel.toUtf8()))
            return nullptr;
    }
    // The third list holds the files to search in; oddNameActions() fills the second one with a
    // folder instead.
    m_window = SearchDialog::open(nullptr, {{}, {}, files}, nullptr);
    m_window->findChild<QCheckBox*>(QStringLiteral("foldersCheck"))->setChecked(true);
    m_window->findChild<QCheckBox*>(QStringLiteral("hiddenCheck"))->setChecked(true);
    QPushButton* start = m_window->findChild<QPushButton*>(QStringLiteral("startButton"));
    start->click();
    // The start button being enabled again is taken as the end of the search.
    if (!QTest::qWaitFor([start] { return start->isEnabled(); }, 60000))
        return nullptr;
    // Sorts by the name column, which gives the tests that check positions a fixed order.
    list()->sortByColumn(0, Qt::AscendingOrder);
    if (!QTest::qWaitForWindowActive(m_window))
        return nullptr;
    list()->setFocus();
    return m_window;
}

// Matches the whole name in the first column and returns the first such row, or null, so it also
// serves to check that a row exists.
QTreeWidgetItem* TestSearchActions::row(const QString& name) const
{
    const QList<QTreeWidgetItem*> found = list()->findItems(name, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
}

// Replaces the selection; each name must have a row.
void TestSearchActions::select(const QStringList& names)
{
    list()->clearSelection();
    for (const QString& name : names)
        row(name)->setSelected(true);
}

void TestSearchActions::key(int key, Qt::KeyboardModifiers modifiers)
{
    // A dialog that closed just before may have left the window inactive, so it is activated again
    // for each key.
    m_window->activateWindow();
    // A failed QVERIFY in a helper marks the test as failed but leaves only the helper; the
    // calling test goes on.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    list()->setFocus();
    QVERIFY(list()->hasFocus());
    QTest::keyClick(list(), Qt::Key(key), modifiers);
}

// Emits the list's signal directly instead of sending a mouse event. The slot runs within the
// emit, so the tests can check what came up right after this call. An empty name stands for a
// point near the bottom of the list, below the last row as long as the rows do not fill it.
void TestSearchActions::rightClick(const QString& name)
{
    const QPoint pos = name.isEmpty() ? QPoint(5, list()->viewport()->height() - 3)
                                      : list()->visualItemRect(row(name)).center();
    Q_EMIT list()->customContextMenuRequested(pos);
}

// Files cut or copied here paste into the file managers of every desktop:
// GNOME's format carries percent-encoded file URIs.
void TestSearchActions::clipboardFormats_data()
{
    QTest::addColumn<bool>("cut");
    QTest::newRow("copy") << false;
    QTest::newRow("cut") << true;
}

void TestSearchActions::clipboardFormats()
{
    QFETCH(bool, cut);
    // A space, a letter outside ASCII and a percent sign each need escaping in a URI.
    QVERIFY(rowsOf({QStringLiteral("un año.txt"), QStringLiteral("b 100%.txt")}));
    select({QStringLiteral("un año.txt"), QStringLiteral("b 100%.txt")});
    key(cut ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QStringList formats{QStringLiteral("text/uri-list"), QStringLiteral("x-special/gnome-copied-files")};
    // Only a cut carries the KDE marker; a copy must not offer it at all.
    if (cut)
        formats.append(QStringLiteral("application/x-kde-cutselection"));
    QStringList got = data->formats();
    got.sort();
    formats.sort();
    QCOMPARE(got, formats);
    QStringList paths;
    for (const QUrl& url : data->urls())
        paths.append(url.toLocalFile());
    paths.sort();
    QCOMPARE(paths, (QStringList{path(QStringLiteral("b 100%.txt")), path(QStringLiteral("un año.txt"))}));
    const QByteArray uris = data->data(QStringLiteral("x-special/gnome-copied-files"));
    // The first line is the verb, then comes one URI per line.
    QVERIFY2(uris.startsWith(cut ? "cut\nfile:///" : "copy\nfile:///"), uris.constData());
    QVERIFY(!uris.endsWith('\n'));
    // The ñ becomes its two UTF-8 bytes, C3 B1, and the percent sign itself becomes %25.
    QVERIFY2(uris.contains("/un%20a%C3%B1o.txt") && uris.contains("/b%20100%25.txt"), uris.constData());
    // One break after the verb and one between the two URIs; with none at the end that makes two.
    QCOMPARE(uris.count('\n'), 2);
    if (cut)
        QCOMPARE(data->data(QStringLiteral("application/x-kde-cutselection")), QByteArray("1"));
}

void TestSearchActions::contextMenu_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("fileManager");
    QTest::addColumn<QStringList>("entries");

    // The middle part shared by the rows below. The comparison covers order and separators, so a
    // moved entry fails too.
    const QStringList common{QStringLiteral("-"), QStringLiteral("Cortar"), QStringLiteral("Copiar"),
                             QStringLiteral("Copiar ruta"), QStringLiteral("Copiar nombre"), QStringLiteral("-"),
                             QStringLiteral("Mover a la papelera"), QStringLiteral("Eliminar definitivamente")};
    QTest::newRow("one file")
        << QStringList{QStringLiteral("a.txt")} << true
        << QStringList{QStringLiteral("Abrir"), QStringLiteral("Abrir con…"), QStringLiteral("Mostrar en la carpeta")}
               + common
               + QStringList{QStringLiteral("Renombrar"), QStringLiteral("-"), QStringLiteral("Propiedades")};
    QTest::newRow("one folder")
        << QStringList{QStringLiteral("carpeta")} << true
        << QStringList{QStringLiteral("Abrir"), QStringLiteral("Mostrar en la carpeta")} + common
               + QStringList{QStringLiteral("Renombrar"), QStringLiteral("-"), QStringLiteral("Propiedades")};
    // With several rows, the entries that make sense for a single one are gone: open with, show in
    // folder, rename and properties.
    QTest::newRow("several") << QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")} << true
                             << QStringList{QStringLiteral("Abrir")} + common;
    // Showing in the folder and the properties depend on a file manager service, so both go,
    // together with the separator before the properties.
    QTest::newRow("no file manager") << QStringList{QStringLiteral("a.txt")} << false
                                     << QStringList{QStringLiteral("Abrir"), QStringLiteral("Abrir con…")} + common
                                            + QStringList{QStringLiteral("Renombrar")};
}

void TestSearchActions::contextMenu()
{
    QFETCH(QStringList, selected);
    QFETCH(bool, fileManager);
    QFETCH(QStringList, entries);
    QVERIFY(QDir().mkpath(path(QStringLiteral("carpeta"))));
    // Declared outside the if so that the fake service lasts until the test ends; in the row
    // without a file manager it is never created.
    std::optional<filesfakes::Services> fakes;
    if (fileManager) {
        fakes.emplace(filesfakes::Services::FileManager);
        QVERIFY(fakes->registered());
    }
    QVERIFY(rowsOf({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("carpeta")}));
    select(selected);
    // Without answers, the menu is recorded and then closed, so no entry runs.
    Modals modals;
    rightClick(selected.first());
    QCOMPARE(modals.seen.size(), 1);
    QCOMPARE(modals.seen.first().entries, entries);

    rightClick(QString()); // below the last row
    // Still one: a click on empty space brings up no menu.
    QCOMPARE(modals.seen.size(), 1);
}

void TestSearchActions::menuActsOnTheClickedRowOrTheSelection()
{
    QVERIFY(rowsOf({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
    select({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    {
        Modals modals({press(QStringLiteral("Copiar nombre"))});
        // c.txt is outside the selection, so the click moves the selection to it and the action
        // leaves a.txt and b.txt out.
        rightClick(QStringLiteral("c.txt"));
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("c.txt"));
    QCOMPARE(list()->selectedItems(), QList<QTreeWidgetItem*>{row(QStringLiteral("c.txt"))});

    select({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    {
        Modals modals({press(QStringLiteral("Copiar ruta"))});
        // b.txt is part of the selection, so the action covers both selected rows.
        rightClick(QStringLiteral("b.txt"));
    }
    // Paths are joined by line breaks in an order the test does not rely on, hence the sort.
    QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
    copied.sort();
    QCOMPARE(copied, (QStringList{path(QStringLiteral("a.txt")), path(QStringLiteral("b.txt"))}));
}

void TestSearchActions::openingManyAsksFirst()
{
    QStringList names;
    // Pads the number to two digits: f00.txt to f11.txt.
    for (int i = 0; i < 12; ++i)
        names.append(QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0')));
    QVERIFY(rowsOf(names));
    select(names.mid(0, 11));
    {
        Modals modals({press(QStringLiteral("Cancelar"))});
        key(Qt::Key_Return);
        QCOMPARE(modals.seen.size(), 1);
        QCOMPARE(modals.seen.first().title, QStringLiteral("Abrir"));
        // Counts the 11 selected rows, not the 12 in the list.
        QCOMPARE(modals.seen.first().text, QStringLiteral("¿Abrir 11 elementos a la vez?"));
    }

    // A double-click opens that row alone, without a question.
    select(names);
    Modals modals;
    QTreeWidgetItem* third = row(names.at(2));
    Q_EMIT list()->itemDoubleClicked(third, 0);
    const filesfakes::ProbeRun run = filesfakes::waitForProbe(m_report, 30000);
    QVERIFY(run.ran);
    QCOMPARE(run.args, QStringList{path(names.at(2))});
    // All 12 rows were selected, so opening the selection would have brought up the question.
    QVERIFY(modals.seen.isEmpty());
}

// A launcher found by the search is run only after the same trust question
// as on the desktop; an executable file is never run by opening it.
void TestSearchActions::launchersAskForTrust()
{
    // Both the launcher and the program append their name here, so the file tells what ran and how
    // many times.
    const QString runs = path(QStringLiteral("runs.txt"));
    QVERIFY(writeText(path(QStringLiteral("lanzador.desktop")),
                      "[Desktop Entry]\nType=Application\nName=Lanzador\nExec=sh -c \"echo lanzador >> "
                          + QFile::encodeName(runs) + "\"\n"));
    QVERIFY(writeText(path(QStringLiteral("programa")), "#!/bin/sh\necho programa >> " + QFile::encodeName(runs) + "\n"));
    QVERIFY(QFile::setPermissions(path(QStringLiteral("programa")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QVERIFY(rowsOf({QStringLiteral("programa"), QStringLiteral("lanzador.desktop")}));

    // Both answers are meant for the launcher. Had the program brought up a dialog, it would have
    // used the first one and the count of one below would fail.
    Modals modals({press(QStringLiteral("Cancelar")), press(QStringLiteral("Confiar y ejecutar"))});
    Q_EMIT list()->itemDoubleClicked(row(QStringLiteral("programa")), 0);
    Q_EMIT list()->itemDoubleClicked(row(QStringLiteral("lanzador.desktop")), 0);
    QCOMPARE(modals.seen.size(), 1);
    QCOMPARE(modals.seen.first().title, QStringLiteral("Lanzador no confiable"));
    QCOMPARE(modals.seen.first().text,
             QStringLiteral("El lanzador «%1» no está marcado como de confianza.\n"
                            "Ejecútelo solo si sabe de dónde viene.")
                 .arg(isolatedName(QStringLiteral("lanzador.desktop"))));
    // Cancelling must leave the file without the executable bit, which is set only once the user
    // trusts the launcher.
    QVERIFY(!QFileInfo(path(QStringLiteral("lanzador.desktop"))).isExecutable());

    Q_EMIT list()->itemDoubleClicked(row(QStringLiteral("lanzador.desktop")), 0);
    QCOMPARE(modals.seen.size(), 2);
    QVERIFY(QFileInfo(path(QStringLiteral("lanzador.desktop"))).isExecutable());
    // The launcher runs as a separate process, so its line may take a while to appear.
    QTRY_VERIFY_WITH_TIMEOUT(!lines(runs).isEmpty(), 30000);
    // A single line shows that neither the program nor the cancelled launcher ran.
    QCOMPARE(lines(runs), QStringList{QStringLiteral("lanzador")});
}

void TestSearchActions::rename()
{
    QVERIFY(rowsOf({QStringLiteral("informe.txt"), QStringLiteral("otro.txt")}));
    // Renaming works on one row, so with two selected F2 must bring up nothing.
    select({QStringLiteral("informe.txt"), QStringLiteral("otro.txt")});
    {
        Modals modals;
        key(Qt::Key_F2);
        QVERIFY(modals.seen.isEmpty());
    }

    select({QStringLiteral("informe.txt")});
    {
        // Four answers for three presses of F2: the first press takes two, a name already in use
        // and the box that says so, and the others take one each, a blank name and a valid one.
        Modals modals({type(QStringLiteral("otro.txt")), press(QStringLiteral("Aceptar")), type(QStringLiteral("  ")),
                       type(QStringLiteral(" Informe.txt "))});
        key(Qt::Key_F2);
        QCOMPARE(modals.seen.size(), 2);
        QCOMPARE(modals.seen.at(0).text, QStringLiteral("Nombre:|informe.txt"));
        QCOMPARE(modals.seen.at(1).title, QStringLiteral("Renombrar"));
        QCOMPARE(modals.seen.at(1).text, QStringLiteral("Ya existe un elemento llamado «%1».")
                                              .arg(isolatedName(QStringLiteral("otro.txt"))));
        QVERIFY(row(QStringLiteral("informe.txt")));
        key(Qt::Key_F2);
        // A blank name leaves the file as it was.
        QVERIFY(QFile::exists(path(QStringLiteral("informe.txt"))));
        key(Qt::Key_F2);
        // 2 + 1 + 1: the blank name brought up no message of its own.
        QCOMPARE(modals.seen.size(), 4);
    }
    // The spaces around the typed name are dropped, and a change of case alone counts as a rename.
    QVERIFY(QFile::exists(path(QStringLiteral("Informe.txt"))));
    QTreeWidgetItem* renamed = row(QStringLiteral("Informe.txt"));
    QVERIFY(renamed);
    // The row keeps its full path as data in the first column. It must follow the rename, or later
    // actions would go to a path that is gone.
    QCOMPARE(renamed->data(0, Qt::UserRole).toString(), path(QStringLiteral("Informe.txt")));
    QCOMPARE(list()->topLevelItemCount(), 2);
}

// Rows of files that went away leave the list; a broken link stays, since the
// link itself is still there.
void TestSearchActions::trashAndDelete()
{
    QVERIFY(writeText(path(QStringLiteral("destino.txt")), "x"));
    // QFile::link does not replace an existing file, so a leftover must go first.
    QFile::remove(path(QStringLiteral("enlace.txt")));
    QVERIFY(QFile::link(path(QStringLiteral("destino.txt")), path(QStringLiteral("enlace.txt"))));
    QVERIFY(rowsOf({QStringLiteral("uno.txt"), QStringLiteral("dos.txt"), QStringLiteral("tres.txt"),
                    QStringLiteral("enlace.txt"), QStringLiteral("destino.txt")}));
    // Removed behind the window's back, so that moving it to the trash fails and the second box
    // has a name to report.
    QVERIFY(QFile::remove(path(QStringLiteral("dos.txt"))));
    select({QStringLiteral("uno.txt"), QStringLiteral("dos.txt"), QStringLiteral("destino.txt")});
    {
        Modals modals({press(QStringLiteral("Mover a la papelera")), press(QStringLiteral("Aceptar"))});
        key(Qt::Key_Delete);
        QCOMPARE(modals.seen.size(), 2);
        QCOMPARE(modals.seen.at(0).text, QStringLiteral("¿Mover a la papelera 3 elemento(s)?"));
        QVERIFY2(modals.seen.at(1).text.contains(QStringLiteral("dos.txt")), qPrintable(modals.seen.at(1).text));
    }
    QVERIFY(!QFile::exists(path(QStringLiteral("uno.txt"))));
    // The rows are looked up away from the window's thread.
    QTRY_COMPARE(list()->topLevelItemCount(), 2);
    // Of five rows, uno, dos and destino are gone, which leaves tres and this link, whose target
    // was just trashed.
    QVERIFY(row(QStringLiteral("enlace.txt")));
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("statusLabel"))->text(),
             QStringLiteral("2 resultado(s) encontrado(s)."));

    select({QStringLiteral("tres.txt")});
    {
        // One answer for each press: the first cancels and the file must survive, the second
        // confirms.
        Modals modals({press(QStringLiteral("Cancelar")), press(QStringLiteral("Eliminar definitivamente"))});
        key(Qt::Key_Delete, Qt::ShiftModifier);
        QVERIFY(QFile::exists(path(QStringLiteral("tres.txt"))));
        key(Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(modals.seen.size(), 2);
        QCOMPARE(modals.seen.at(1).title, QStringLiteral("Eliminar definitivamente"));
        // Only the opening question is compared, since the message may go on after it.
        QVERIFY(modals.seen.at(1).text.startsWith(
            QStringLiteral("¿Eliminar definitivamente «%1»?").arg(isolatedName(QStringLiteral("tres.txt")))));
    }
    QVERIFY(!QFile::exists(path(QStringLiteral("tres.txt"))));
    QTRY_COMPARE(list()->topLevelItemCount(), 1);
}

// A folder trashed from the list takes the rows of everything in it along,
// however many, and leaves the others in their order.
void TestSearchActions::trashingAFolderDropsTheRowsInIt()
{
    // rowsOf() makes no folders, and without this it would create "lote" as a plain file.
    QVERIFY(QDir().mkpath(path(QStringLiteral("lote"))));
    QStringList rels{QStringLiteral("antes.txt"), QStringLiteral("lote")};
    for (int n = 0; n < 40; ++n)
        rels.append(QStringLiteral("lote/f%1.txt").arg(n, 2, 10, QLatin1Char('0')));
    rels.append(QStringLiteral("zeta.txt"));
    QVERIFY(rowsOf(rels));
    // antes.txt, the folder, its 40 files and zeta.txt.
    QCOMPARE(list()->topLevelItemCount(), 43);
    select({QStringLiteral("lote")});
    {
        Modals modals({press(QStringLiteral("Mover a la papelera"))});
        key(Qt::Key_Delete);
        // Just the question: the files that went along with their folder are not reported as
        // failures.
        QCOMPARE(modals.seen.size(), 1);
    }
    QTRY_COMPARE(list()->topLevelItemCount(), 2);
    QCOMPARE(list()->topLevelItem(0)->text(0), QStringLiteral("antes.txt"));
    QCOMPARE(list()->topLevelItem(1)->text(0), QStringLiteral("zeta.txt"));
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("statusLabel"))->text(),
             QStringLiteral("2 resultado(s) encontrado(s)."));
}

void TestSearchActions::sizeTooltip()
{
    QVERIFY(writeText(path(QStringLiteral("grande.bin")), QByteArray(1500000, 'g')));
    QVERIFY(QDir().mkpath(path(QStringLiteral("carpeta"))));
    QVERIFY(rowsOf({QStringLiteral("grande.bin"), QStringLiteral("carpeta")}));
    // The cell uses binary units, about 1.43 MiB, and the tooltip decimal ones, 1.50 MB for the
    // same 1500000 bytes.
    QCOMPARE(row(QStringLiteral("grande.bin"))->text(2),
             QLocale().formattedDataSize(1500000, 2, QLocale::DataSizeIecFormat));
    // Returns the tooltip shown over a cell, or an empty string if there is none. The earlier tip
    // must be gone first, or its text would be read as the answer for this cell; if it stays, the
    // marker text makes the comparison fail.
    const auto tipOver = [this](const QString& name, int column) {
        const QRect cell = list()->visualRect(list()->model()->index(
            list()->indexOfTopLevelItem(row(name)), column));
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 10000))
            return QStringLiteral("<still shown>");
        QHelpEvent help(QEvent::ToolTip, cell.center(), list()->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(list()->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tipOver(QStringLiteral("grande.bin"), 2), QLocale().formattedDataSize(1500000, 2, QLocale::DataSizeSIFormat));
    // A folder has no size tip, and below, other columns have none even for a file.
    QCOMPARE(tipOver(QStringLiteral("carpeta"), 2), QString());
    QCOMPARE(tipOver(QStringLiteral("grande.bin"), 1), QString());
}

void TestSearchActions::dragOut()
{
    QVERIFY(rowsOf({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    QAbstractItemModel* model = list()->model();
    QCOMPARE(model->mimeTypes(), QStringList{QStringLiteral("text/uri-list")});
    QCOMPARE(model->supportedDropActions(), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    QCOMPARE(list()->dragDropMode(), QAbstractItemView::DragOnly);
    // The caller owns the object that mimeData() returns, hence the unique_ptr.
    const std::unique_ptr<QMimeData> data(model->mimeData({model->index(0, 0), model->index(1, 0)}));
    // Unlike the clipboard, a drag offers only the URIs, without the formats that tell a cut from
    // a copy.
    QCOMPARE(data->formats(), QStringList{QStringLiteral("text/uri-list")});
    // Rows come in the order the search delivered them, which the test does not fix.
    QList<QUrl> urls = data->urls();
    std::sort(urls.begin(), urls.end());
    QCOMPARE(urls, (QList<QUrl>{QUrl::fromLocalFile(path(QStringLiteral("a.txt"))),
                                QUrl::fromLocalFile(path(QStringLiteral("b.txt")))}));
}

// A hit whose name is not valid text: every action that would go through its
// text says why it cannot and touches nothing; dragging and copying hand on
// the file itself.
void TestSearchActions::oddNameActions()
{
    const QString folder = path(QStringLiteral("raros"));
    const test::TreeRemover remover{folder};
    QVERIFY(QDir().mkpath(folder));
    const QByteArray odd = test::oddName("raro");
    QVERIFY(test::makeRawFile(folder, odd, "odd"));
    delete m_window.data();
    // Opened on the folder rather than through rowsOf(), which builds its paths from text and so
    // cannot name this file; the search has to find it.
    m_window = SearchDialog::open(nullptr, {{}, {folder}, {}}, nullptr);
    QPushButton* start = m_window->findChild<QPushButton*>(QStringLiteral("startButton"));
    start->click();
    QVERIFY(QTest::qWaitFor([start] { return start->isEnabled(); }, 60000));
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // The name as the list displays it, which is also what the lookups and the messages are
    // matched against.
    const QString shown = test::shownName(odd);
    QVERIFY(row(shown));
    select({shown});

    // Open, move to trash, delete and rename. Each must bring up one message and no question
    // before it.
    const QList<std::pair<int, Qt::KeyboardModifiers>> keys{{Qt::Key_Return, Qt::NoModifier},
                                                             {Qt::Key_Delete, Qt::NoModifier},
                                                             {Qt::Key_Delete, Qt::ShiftModifier},
                                                             {Qt::Key_F2, Qt::NoModifier}};
    for (const auto& [k, modifiers] : keys) {
        Modals modals;
        key(k, modifiers);
        QCOMPARE(modals.seen.size(), 1);
        QVERIFY2(modals.seen.first().text.contains(shown) && modals.seen.first().text.contains(u"texto válido"),
                 qPrintable(modals.seen.first().text));
    }
    // Checked by the raw bytes, as the displayed text does not lead to the file.
    QVERIFY(test::rawExists(folder, odd));
    QVERIFY(row(shown));

    // What reaches a drop target or a file manager names the file's bytes.
    const QByteArray encoded = QFile::encodeName(folder).toPercentEncoding("/") + "/raro%FF.txt";
    const std::unique_ptr<QMimeData> dragged(list()->model()->mimeData({list()->model()->index(0, 0)}));
    // The invalid byte has to arrive as %FF; a replacement character in its place would point to a
    // file that does not exist.
    QCOMPARE(dragged->urls().value(0).toEncoded(), "file://" + encoded);
    key(Qt::Key_C, Qt::ControlModifier);
    // Owned by the clipboard, so it is not deleted here, unlike the drag data above.
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->urls().value(0).toEncoded(), "file://" + encoded);
    QVERIFY(copied->data(QStringLiteral("x-special/gnome-copied-files")).endsWith(encoded));
}

// Widgets, menus and the clipboard need a full QApplication, so this test needs a display or a
// platform plugin that stands in for one.
QTEST_MAIN(TestSearchActions)
#include "tst_searchactions.moc"
