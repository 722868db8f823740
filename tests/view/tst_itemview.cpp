// The icon behaviour every view shares, on a small view with items in fixed
// cells over real desktop files: selection by pointer and keyboard, the
// nearest neighbour of arrow keys, a pile of icons in one cell, renaming in
// place, what a drag carries and shows, and drops from outside onto folders
// and empty space.

#include "support/app_runningcontroller.h"
#include "support/files_oddnames.h"
#include "support/common_modalanswerer.h"
#include "support/view_menutext.h"

#include "view/itemview.h"
#include "view/view_fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using namespace zv;

namespace {

// Items in the cells given by the test; opening is recorded, not done.
class GridView : public ItemView
{
public:
    explicit GridView(Controller* controller) : ItemView(controller, nullptr) { resize(700, 300); }

    QStringList names;
    QHash<QString, QRect> rects;
    QHash<QString, double> opacity;
    QStringList opened;
    QList<bool> hovers;
    DesktopFolder* folder = nullptr; // null: the desktop folder

    // A row of cells 100 x 90 from (8, 8), one per name.
    void row(const QStringList& list)
    {
        names = list;
        rects.clear();
        for (int i = 0; i < list.size(); ++i)
            rects.insert(list.at(i), QRect(8 + 100 * i, 8, 100, 90));
    }
    QPoint at(const QString& name) const { return rects.value(name).center(); }

    DesktopFolder* source() const override { return folder ? folder : ItemView::source(); }
    QStringList visibleItems() const override { return names; }
    QRect itemRect(const QString& name) const override { return rects.value(name); }
    void dropInternal(const QStringList&, const QString&, const QPoint&, const QPoint&) override {}
    DropTarget dropTargetAt(const QPoint&) const override
    {
        DropTarget target;
        target.screen = m_controller->primaryScreenName();
        target.cell = QPoint(5, 3);
        return target;
    }
    void fillEmptyMenu(QMenu*, const QPoint&) override {}
    bool openInPlace(const QString& name) override
    {
        opened.append(name);
        return true;
    }
    void dragHover(const QPoint&, bool on) override { hovers.append(on); }
    double itemOpacity(const QString& name) const override { return opacity.value(name, 1.0); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(40, 44, 52));
        paintItems(painter, event->rect());
    }
};

class SingleClickStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_ItemView_ActivateItemOnSingleClick)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

void hover(QWidget* w, const QPoint& pos)
{
    send(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
}

// The open rename editor (a closed one waits hidden for its deletion).
QLineEdit* editorOf(QWidget* view)
{
    const QList<QLineEdit*> editors = view->findChildren<QLineEdit*>();
    for (QLineEdit* editor : editors) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

// A drop comes only after the view took the drag when it entered.
bool drop(QWidget* view, const QPoint& pos, Qt::DropAction action, QMimeData* data)
{
    QDragEnterEvent enter(pos, action, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent event(QPointF(pos), action, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &event);
    return event.isAccepted();
}

// Light pixels on the left side of an item's cell, where the dashed focus
// ring runs (the item itself draws nothing there unless selected or hovered).
int ringPixels(GridView* view, const char* name)
{
    const QImage image = view->grab().toImage();
    const QRect cell = view->rects.value(QLatin1String(name));
    int light = 0;
    for (int y = cell.top() + 10; y < cell.bottom() - 10; ++y) {
        for (int x = cell.left() + 1; x <= cell.left() + 2; ++x) {
            const QColor c = image.pixelColor(x, y);
            light += c.alpha() > 60 && c.lightness() > 200 ? 1 : 0;
        }
    }
    return light;
}

QSet<QString> set(const QStringList& names)
{
    return QSet<QString>(names.cbegin(), names.cend());
}

const QStringList kFive{"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"};

} // namespace

class ItemViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void neighbour_data();
    void neighbour();
    void keyboard();
    void pointer();
    void rubberBand();
    void bandWithoutAreaIsNotDrawn_data();
    void bandWithoutAreaIsNotDrawn();
    void oneSelectionInTheProgram();
    void hitTesting();
    void pileShowsOnlyItsTop();
    void singleClickActivation();
    void keysOnTheSelection();
    void renameEditor_data();
    void renameEditor();
    void renameCommitAndCancel();
    void renameRefusesInvalidName();
    void renameEditorKeepsKeysAndItsMenu();
    void dragCarries();
    void dragOfOddNameNamesItsBytes();
    void dropsFromOutside();

private:
    GridView* start(const QStringList& files);
    RunningController m_run;
    std::unique_ptr<GridView> m_view;
};

GridView* ItemViewTest::start(const QStringList& files)
{
    if (!m_run.start(files))
        return nullptr;
    m_view = std::make_unique<GridView>(m_run.controller.get());
    m_view->row(files);
    m_view->show();
    if (!QTest::qWaitForWindowExposed(m_view.get()))
        return nullptr;
    return m_view.get();
}

void ItemViewTest::cleanup()
{
    m_view.reset();
    m_run.stop();
}

void ItemViewTest::neighbour_data()
{
    QTest::addColumn<QList<QPoint>>("centres");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected"); // index into centres, -1 for none
    // From (100, 100); score = forward + 3 x sideways, at least 3 px ahead.
    QTest::newRow("close and a little off beats far and straight")
        << QList<QPoint>{{180, 100}, {120, 110}} << int(Qt::Key_Right) << 1;
    QTest::newRow("2 px ahead is not ahead") << QList<QPoint>{{102, 100}} << int(Qt::Key_Right) << -1;
    QTest::newRow("3 px ahead is") << QList<QPoint>{{103, 100}} << int(Qt::Key_Right) << 0;
    QTest::newRow("a tie goes to the earlier") << QList<QPoint>{{130, 110}, {130, 90}}
                                               << int(Qt::Key_Right) << 0;
    QTest::newRow("left") << QList<QPoint>{{180, 100}, {40, 100}} << int(Qt::Key_Left) << 1;
    QTest::newRow("down prefers the column") << QList<QPoint>{{100, 200}, {140, 160}}
                                             << int(Qt::Key_Down) << 0;
    QTest::newRow("up") << QList<QPoint>{{100, 200}, {110, 20}} << int(Qt::Key_Up) << 1;
    QTest::newRow("nothing that way") << QList<QPoint>{{40, 100}} << int(Qt::Key_Right) << -1;
    QTest::newRow("not an arrow") << QList<QPoint>{{180, 100}} << int(Qt::Key_Home) << -1;
}

void ItemViewTest::neighbour()
{
    QFETCH(QList<QPoint>, centres);
    QFETCH(int, key);
    QFETCH(int, expected);
    GridView* view = start({});
    QVERIFY(view);
    view->names = {QStringLiteral("from")};
    view->rects.insert(QStringLiteral("from"), QRect(QPoint(90, 90), QPoint(110, 110)));
    for (int i = 0; i < centres.size(); ++i) {
        const QString name = QString::number(i);
        view->names.append(name);
        view->rects.insert(name, QRect(centres.at(i) - QPoint(10, 10), centres.at(i) + QPoint(10, 10)));
    }
    QCOMPARE(view->neighbour(QStringLiteral("from"), key),
             expected < 0 ? QString() : QString::number(expected));
}

void ItemViewTest::keyboard()
{
    GridView* view = start(kFive);
    QVERIFY(view);
    // The first key only selects the first item.
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(view->selectedOrdered(), QStringList{"a.txt"});
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(view->selectedOrdered(), QStringList{"b.txt"});
    // At the end of the row the key is used and nothing changes.
    QTest::keyClick(view, Qt::Key_End);
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(view->selectedOrdered(), QStringList{"e.txt"});

    // Shift+End after a click on the third, then Shift+Home.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->at("c.txt"));
    QTest::keyClick(view, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(view->selectedOrdered(), (QStringList{"c.txt", "d.txt", "e.txt"}));
    QTest::keyClick(view, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(view->selectedOrdered(), (QStringList{"a.txt", "b.txt", "c.txt"}));

    // Ctrl moves only the current item, with the focus ring, which a press
    // takes away again; Ctrl+Space then toggles it.
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    view->setFocus();
    QTest::mouseClick(view, Qt::LeftButton, {}, view->at("a.txt"));
    QCOMPARE(ringPixels(view, "b.txt"), 0);
    QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(view->selectedOrdered(), QStringList{"a.txt"});
    QVERIFY(ringPixels(view, "b.txt") > 10);
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(650, 250));
    QCOMPARE(ringPixels(view, "b.txt"), 0);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(650, 250));
    QTest::mouseClick(view, Qt::LeftButton, {}, view->at("a.txt"));
    QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(view->selectedOrdered(), (QStringList{"a.txt", "b.txt"}));
    QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(view->selectedOrdered(), QStringList{"a.txt"});

    // Escape empties the selection.
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(view->selection().isEmpty());
}

void ItemViewTest::pointer()
{
    GridView* view = start(kFive);
    QVERIFY(view);
    // A press on one of several selected items keeps them (for a drag); the
    // release leaves it alone.
    view->setSelection(set({"a.txt", "b.txt", "c.txt"}));
    QTest::mousePress(view, Qt::LeftButton, {}, view->at("b.txt"));
    QCOMPARE(view->selection().size(), 3);
    QTest::mouseRelease(view, Qt::LeftButton, {}, view->at("b.txt"));
    QCOMPARE(view->selectedOrdered(), QStringList{"b.txt"});

    // Ctrl+click toggles, and its release changes nothing.
    QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, view->at("d.txt"));
    QCOMPARE(view->selectedOrdered(), (QStringList{"b.txt", "d.txt"}));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, view->at("b.txt"));
    QCOMPARE(view->selectedOrdered(), QStringList{"d.txt"});

    // Shift+click selects the item but keeps the anchor: Shift+Right then
    // spans from the old anchor.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->at("a.txt"));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, view->at("c.txt"));
    QCOMPARE(view->selectedOrdered(), QStringList{"c.txt"});
    QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(view->selectedOrdered(), (QStringList{"a.txt", "b.txt", "c.txt", "d.txt"}));

    // A right press on an unselected item selects it alone.
    QTest::mousePress(view, Qt::RightButton, {}, view->at("e.txt"));
    QCOMPARE(view->selectedOrdered(), QStringList{"e.txt"});
}

void ItemViewTest::rubberBand()
{
    GridView* view = start(kFive);
    QVERIFY(view);
    const auto band = [view](const QPoint& from, const QPoint& to, Qt::KeyboardModifiers mods) {
        send(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, mods);
        send(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, mods);
        send(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, mods);
    };
    // Touching a cell is enough, also when dragging up and left.
    band(QPoint(50, 200), QPoint(108, 97), {});
    QCOMPARE(view->selectedOrdered(), (QStringList{"a.txt", "b.txt"}));
    band(QPoint(650, 200), QPoint(408, 60), Qt::ControlModifier);
    QCOMPARE(view->selectedOrdered(), (QStringList{"a.txt", "b.txt", "e.txt"}));
    band(QPoint(650, 200), QPoint(408, 60), {});
    QCOMPARE(view->selectedOrdered(), QStringList{"e.txt"});
    // A press on empty space alone empties the selection.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(600, 250));
    QVERIFY(view->selection().isEmpty());
}

void ItemViewTest::bandWithoutAreaIsNotDrawn_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("drawn");
    // Clear of the icons, which a band would select and so repaint.
    QTest::newRow("straight along to the left edge") << QPoint(600, 200) << QPoint(0, 200) << false;
    QTest::newRow("straight up") << QPoint(600, 250) << QPoint(600, 110) << false;
    QTest::newRow("with an area") << QPoint(600, 250) << QPoint(520, 150) << true;
}

void ItemViewTest::bandWithoutAreaIsNotDrawn()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, drawn);
    GridView* view = start(kFive);
    QVERIFY(view);
    const QImage before = view->grab().toImage();
    send(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    const QImage during = view->grab().toImage();
    send(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(during != before, drawn);
    QCOMPARE(view->grab().toImage(), before);
}

void ItemViewTest::oneSelectionInTheProgram()
{
    GridView* view = start(kFive);
    QVERIFY(view);
    GridView other(m_run.controller.get());
    other.row(kFive);
    QSignalSpy announced(m_run.controller.get(), &Controller::clearSelections);

    other.setSelection(set({"a.txt"}));
    QCOMPARE(announced.size(), 1);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->at("b.txt"));
    QVERIFY(other.selection().isEmpty());
    QCOMPARE(view->selectedOrdered(), QStringList{"b.txt"});
    // The same selection again is no news; clearing is never announced.
    const qsizetype before = announced.size();
    view->setSelection(set({"b.txt"}));
    view->clearSelection();
    QCOMPARE(announced.size(), before);
}

void ItemViewTest::hitTesting()
{
    GridView* view = start(kFive);
    QVERIFY(view);
    // Overlapping: the later one is on top.
    view->rects.insert("b.txt", QRect(50, 8, 100, 90));
    QCOMPARE(view->itemAt(QPoint(80, 50)), QStringLiteral("b.txt"));
    view->opacity.insert("b.txt", 0.01);
    QCOMPARE(view->itemAt(QPoint(80, 50)), QStringLiteral("a.txt"));
    view->opacity.insert("b.txt", 0.02);
    QCOMPARE(view->itemAt(QPoint(80, 50)), QStringLiteral("b.txt"));
    // Edges count.
    QCOMPARE(view->itemAt(QPoint(8, 8)), QStringLiteral("a.txt"));
    QCOMPARE(view->itemAt(QPoint(7, 8)), QString());
    // Hidden items are not navigable or selectable by Select all either.
    view->opacity.insert("c.txt", 0.0);
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view->selectedOrdered(), (QStringList{"a.txt", "b.txt", "d.txt", "e.txt"}));
}

void ItemViewTest::pileShowsOnlyItsTop()
{
    GridView* view = start({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    QVERIFY(view);
    view->rects.insert("b.txt", view->rects.value("a.txt"));
    view->names = QStringList{"b.txt"};
    const QImage alone = view->grab().toImage();
    // Stacked in one cell, the item under the top one is not drawn: nothing
    // of its picture or label shows through...
    view->names = QStringList{"a.txt", "b.txt"};
    QCOMPARE(view->grab().toImage(), alone);
    // ...unless the user works with it.
    view->setSelection(set({"a.txt"}));
    QVERIFY(view->grab().toImage() != alone);
}

void ItemViewTest::singleClickActivation()
{
    GridView* view = start(kFive);
    QVERIFY(view);
    SingleClickStyle style;
    view->setStyle(&style);
    hover(view, view->at("a.txt"));
    QCOMPARE(view->cursor().shape(), Qt::PointingHandCursor);
    hover(view, QPoint(650, 250));
    QCOMPARE(view->cursor().shape(), Qt::ArrowCursor);

    QTest::mouseClick(view, Qt::LeftButton, {}, view->at("a.txt"));
    QCOMPARE(view->opened, QStringList{"a.txt"});
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, view->at("b.txt"));
    QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, view->at("c.txt"));
    const QPoint d = view->at("d.txt");
    send(view, QEvent::MouseButtonPress, d, Qt::LeftButton, Qt::LeftButton);
    send(view, QEvent::MouseButtonRelease, d, Qt::LeftButton, Qt::NoButton);
    send(view, QEvent::MouseButtonDblClick, d, Qt::LeftButton, Qt::LeftButton);
    send(view, QEvent::MouseButtonRelease, d, Qt::LeftButton, Qt::NoButton);
    // The double click's first click opened d.txt; the double click adds nothing.
    QCOMPARE(view->opened, (QStringList{"a.txt", "d.txt"}));
    view->setStyle(nullptr);
}

void ItemViewTest::keysOnTheSelection()
{
    GridView* view = start(kFive);
    QVERIFY(view);
    const QString desktop = RunningController::desktopDir();

    // F2 with two selected does nothing; Return opens the selection.
    view->setSelection(set({"a.txt", "b.txt"}));
    QTest::keyClick(view, Qt::Key_F2);
    QVERIFY(!view->isRenaming());
    view->setSelection(set({"c.txt"}));
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(view->opened, QStringList{"c.txt"});

    // Shift+Delete asks before deleting for good; refused, nothing goes.
    view->setSelection(set({"a.txt", "b.txt"}));
    {
        zvtest::Answerer answerer({{QStringLiteral("Cancelar")}});
        QTest::keyClick(view, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Eliminar definitivamente"));
    }
    QVERIFY(QFile::exists(desktop + QStringLiteral("/a.txt")));

    // Delete moves them to the trash.
    QTest::keyClick(view, Qt::Key_Delete);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(desktop + QStringLiteral("/a.txt"))
                                 && !QFile::exists(desktop + QStringLiteral("/b.txt")),
                             10000);
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                          + QStringLiteral("/Trash/files");
    QVERIFY(QFile::exists(trash + QStringLiteral("/a.txt")));
}

void ItemViewTest::renameEditor_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::newRow("the base name of a file") << "informe.final.pdf" << false << 700
                                             << "informe.final.pdf" << "informe.final";
    QTest::newRow("a folder whole") << "fotos.2024" << true << 700 << "fotos.2024" << "fotos.2024";
    QTest::newRow("a dot file whole") << ".bashrc" << false << 700 << ".bashrc" << ".bashrc";
    QTest::newRow("no extension") << "LEEME" << false << 700 << "LEEME" << "LEEME";
    QTest::newRow("a key in a subfolder shows its last part") << "sub/informe.txt" << false << 700
                                                              << "informe.txt" << "informe";
    QTest::newRow("a narrow view") << "un nombre de archivo muy largo.txt" << false << 150
                                   << "un nombre de archivo muy largo.txt"
                                   << "un nombre de archivo muy largo";
}

void ItemViewTest::renameEditor()
{
    QFETCH(QString, key);
    QFETCH(bool, folder);
    QFETCH(int, viewWidth);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QVERIFY(m_run.start({}));
    // Files in a listed folder, as a Farseek fence shows them: keys are
    // relative paths. It lists files only: a folder is one of the desktop's.
    const QString root = QDir::homePath() + QStringLiteral("/listado");
    const QString path = root + u'/' + key;
    DesktopFolder listed(root, DesktopFolder::Kind::Listed);
    if (folder) {
        QDir().mkpath(RunningController::desktopDir() + u'/' + key);
        QTRY_VERIFY(m_run.controller->desktopFolder()->item(key));
    } else {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        listed.setList({ListedFile{key, QFileInfo(path).lastModified(), 0}});
        QVERIFY(listed.item(key));
    }
    m_view = std::make_unique<GridView>(m_run.controller.get());
    GridView* view = m_view.get();
    if (!folder)
        view->folder = &listed;
    view->resize(viewWidth, 300);
    view->names = {key};
    view->rects.insert(key, QRect(view->width() - 60, 8, 100, 90));
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));

    view->startRename(key);
    QLineEdit* editor = editorOf(view);
    QVERIFY(editor);
    QCOMPARE(editor->text(), text);
    QCOMPARE(editor->selectedText(), selected);
    QCOMPARE(editor->selectionStart(), 0);
    QVERIFY(editor->hasFocus());
    const QRect cell = view->rects.value(key);
    const int wanted = std::max(cell.width() + 40, editor->fontMetrics().horizontalAdvance(text) + 24);
    const int w = std::min(wanted, view->width());
    QCOMPARE(editor->width(), w);
    QCOMPARE(editor->height(), editor->sizeHint().height());
    QCOMPARE(editor->y(), m_run.controller->desktopMetrics().labelRect(cell).top());
    // Centred on the cell, but never past either edge of the view.
    const int centred = (cell.left() + cell.right()) / 2 - w / 2;
    QCOMPARE(editor->x(), w < view->width() ? std::clamp(centred, 0, view->width() - w) : 0);

    // The new text replaces only the last part of the key.
    if (key.contains(u'/')) {
        editor->setText(QStringLiteral("nuevo.txt"));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(QFile::exists(root + QStringLiteral("/sub/nuevo.txt")));
        QCOMPARE(view->selection(), set({"sub/nuevo.txt"}));
    } else {
        view->finishRename(false);
    }
    m_view.reset();
}

void ItemViewTest::renameCommitAndCancel()
{
    GridView* view = start({QStringLiteral("nota.txt"), QStringLiteral("otra.txt")});
    QVERIFY(view);
    const QString desktop = RunningController::desktopDir();

    // Escape discards and gives the focus back.
    view->startRename("nota.txt");
    QLineEdit* editor = editorOf(view);
    editor->setText(QStringLiteral("nada.txt"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!view->isRenaming());
    QVERIFY(view->hasFocus());
    QVERIFY(QFile::exists(desktop + QStringLiteral("/nota.txt")));

    // A name the view does not show opens nothing, but commits the open editor.
    view->startRename("nota.txt");
    editorOf(view)->setText(QStringLiteral("  nueva.txt  "));
    view->startRename("desconocido.txt");
    QVERIFY(!view->isRenaming());
    QTRY_VERIFY(QFile::exists(desktop + QStringLiteral("/nueva.txt")));
    QVERIFY(!QFile::exists(desktop + QStringLiteral("/nota.txt")));
    QCOMPARE(view->selection(), set({"nueva.txt"}));

    // Return commits; a press elsewhere in the view commits too.
    view->names = {QStringLiteral("nueva.txt"), QStringLiteral("otra.txt")};
    view->row(view->names);
    view->startRename("otra.txt");
    editorOf(view)->setText(QStringLiteral("tercera.txt"));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(650, 250));
    QTRY_VERIFY(QFile::exists(desktop + QStringLiteral("/tercera.txt")));
    QVERIFY(view->hasFocus());

    // Blank or unchanged text renames nothing and says nothing.
    zvtest::Answerer answerer;
    view->startRename("nueva.txt");
    editorOf(view)->setText(QStringLiteral("   "));
    QTest::keyClick(editorOf(view), Qt::Key_Return);
    view->startRename("nueva.txt");
    QTest::keyClick(editorOf(view), Qt::Key_Enter);
    QVERIFY(QFile::exists(desktop + QStringLiteral("/nueva.txt")));
    QVERIFY(answerer.seen.isEmpty());
}

void ItemViewTest::renameRefusesInvalidName()
{
    GridView* view = start({QStringLiteral("nota.txt")});
    QVERIFY(view);
    const QString desktop = RunningController::desktopDir();
    view->setSelection(set({"nota.txt"}));
    QTest::keyClick(view, Qt::Key_F2);
    QLineEdit* editor = editorOf(view);
    QVERIFY(editor);
    editor->setText(QStringLiteral("a/b"));
    zvtest::Answerer answerer;
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("No se pudo renombrar"));
    QVERIFY(QFile::exists(desktop + QStringLiteral("/nota.txt")));
    QCOMPARE(QDir(desktop).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"nota.txt"});
    QCOMPARE(view->selection(), set({"nota.txt"}));
}

// While the editor is open, keys it has no use for move nothing, and its own
// context menu borrows the focus without ending the edit.
void ItemViewTest::renameEditorKeepsKeysAndItsMenu()
{
    GridView* view = start({QStringLiteral("nota.txt"), QStringLiteral("otra.txt")});
    QVERIFY(view);
    const QString desktop = RunningController::desktopDir();
    // otra.txt below nota.txt, so that Up and Down have somewhere to go.
    view->rects.insert(QStringLiteral("otra.txt"), QRect(8, 108, 100, 90));
    QTest::mouseClick(view, Qt::LeftButton, {}, view->at("nota.txt"));
    QTest::keyClick(view, Qt::Key_F2);
    QLineEdit* editor = editorOf(view);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("carta"));
    const QList<QKeyCombination> unused{Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp,
                                        Qt::ControlModifier | Qt::Key_Space};
    for (const QKeyCombination key : unused) {
        QTest::keyClick(editor, key.key(), key.keyboardModifiers());
        QCOMPARE(view->selection(), set({"nota.txt"}));
        QVERIFY(view->isRenaming());
    }

    bool menuShown = false;
    zvtest::whenMenuShows(this, [&menuShown](QMenu* menu) {
        menuShown = true;
        // Where the platform makes the menu the active window, that has
        // happened before the user presses a key in it.
        (void)QTest::qWaitFor([menu] { return QGuiApplication::focusWindow() == menu->windowHandle(); }, 1000);
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    // Through the window, as the pointer's click comes: the toolkit makes
    // the editor's context menu of it.
    QTest::mouseClick(view->windowHandle(), Qt::RightButton, {},
                      editor->mapTo(view, QPoint(4, editor->height() / 2)));
    QVERIFY(menuShown);
    QVERIFY(view->isRenaming());
    QCOMPARE(editorOf(view), editor);
    QVERIFY(QFile::exists(desktop + QStringLiteral("/nota.txt")));
    QTRY_VERIFY(editor->hasFocus());
    QTest::keyClicks(editor, QStringLiteral("-1"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(QFile::exists(desktop + QStringLiteral("/carta-1.txt")));
    QCOMPARE(view->selection(), set({"carta-1.txt"}));

    // Another window taking the focus is a real change: what was typed is
    // the new name.
    view->row({QStringLiteral("carta-1.txt"), QStringLiteral("otra.txt")});
    QTest::keyClick(view, Qt::Key_F2);
    editor = editorOf(view);
    QVERIFY(editor);
    QTRY_VERIFY(editor->hasFocus());
    QTest::keyClicks(editor, QStringLiteral("informe"));
    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QTRY_VERIFY(QFile::exists(desktop + QStringLiteral("/informe.txt")));
    QVERIFY(!view->isRenaming());
}

// A name that is not valid text goes out as the bytes it is, so that a drop
// target reaches that very file and not the one its shown text names.
void ItemViewTest::dragOfOddNameNamesItsBytes()
{
    GridView* view = start({QStringLiteral("a.txt")});
    QVERIFY(view);
    const QString desktop = RunningController::desktopDir();
    const QByteArray odd = test::oddName("raro");
    QVERIFY(test::makeRawFile(desktop, odd));
    DesktopFolder* folder = m_run.controller->desktopFolder();
    folder->rescan();
    const QString key = test::keyOf(*folder, odd);
    QVERIFY(folder->item(key));

    std::unique_ptr<QMimeData> data(view->dragMimeData({QStringLiteral("a.txt"), key}));
    QVERIFY(data);
    const QByteArray encodedDesktop = QFile::encodeName(desktop).toPercentEncoding("/");
    const QByteArray uriList = data->data(QStringLiteral("text/uri-list"));
    QCOMPARE(uriList.split('\n').value(1).trimmed(), "file://" + encodedDesktop + "/raro%FF.txt");
    QCOMPARE(data->urls().value(0), QUrl::fromLocalFile(desktop + QStringLiteral("/a.txt")));
    const QByteArray reached = QByteArray::fromPercentEncoding(data->urls().value(1).path(QUrl::FullyEncoded).toLatin1());
    QCOMPARE(reached, test::rawPath(desktop, odd));
}

void ItemViewTest::dragCarries()
{
    GridView* view = start(kFive);
    QVERIFY(view);
    const QString desktop = RunningController::desktopDir();
    view->setSelection(set({"a.txt", "c.txt", "d.txt", "e.txt", "b.txt"}));
    // The press that starts the drag: 7 right and 9 down of c.txt's corner.
    QTest::mousePress(view, Qt::LeftButton, {}, view->rects.value("c.txt").topLeft() + QPoint(7, 9));

    std::unique_ptr<QMimeData> data(view->dragMimeData(view->selectedOrdered()));
    QVERIFY(data);
    const QByteArray json = data->data(QStringLiteral("application/x-zelvane-items"));
    QVERIFY(!json.contains(' ') && !json.contains('\n'));
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    QCOMPARE(o.keys(), (QStringList{"dir", "hot", "hx", "hy", "names"}));
    QCOMPARE(o.value("names").toVariant().toStringList(), kFive);
    QCOMPARE(o.value("hot").toString(), QStringLiteral("c.txt"));
    QCOMPARE(o.value("dir").toString(), desktop);
    QCOMPARE(o.value("hx").toInt(), 7);
    QCOMPARE(o.value("hy").toInt(), 9);
    QList<QUrl> urls;
    for (const QString& name : kFive)
        urls.append(QUrl::fromLocalFile(desktop + u'/' + name));
    QCOMPARE(data->urls(), urls);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(650, 250));

    // Five items show three stacked cells 8 px apart; one shows one.
    const QSize cell = m_run.controller->desktopMetrics().cell;
    const auto drawnRight = [](const QPixmap& picture) {
        const QImage image = picture.toImage();
        int right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    right = std::max(right, x);
        return right;
    };
    const QPixmap five = view->dragPicture(kFive);
    QCOMPARE(five.deviceIndependentSize().toSize(), cell + QSize(16, 16));
    QVERIFY(drawnRight(five) >= cell.width() + 8);
    const int one = drawnRight(view->dragPicture({QStringLiteral("c.txt")}));
    QVERIFY(one >= 0 && one < cell.width());
}

void ItemViewTest::dropsFromOutside()
{
    QVERIFY(m_run.start({QStringLiteral("a.txt")}));
    const QString desktop = RunningController::desktopDir();
    QDir().mkpath(desktop + QStringLiteral("/Carpeta"));
    QTRY_VERIFY(m_run.controller->desktopFolder()->item(QStringLiteral("Carpeta")));
    m_view = std::make_unique<GridView>(m_run.controller.get());
    GridView* view = m_view.get();
    view->row({QStringLiteral("a.txt"), QStringLiteral("Carpeta")});
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));

    const QString outside = QDir::homePath() + QStringLiteral("/fuera");
    QDir().mkpath(outside);
    const auto fileOutside = [&outside](const QString& name) {
        QFile file(outside + u'/' + name);
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
        return QUrl::fromLocalFile(file.fileName());
    };

    // Data with neither URLs nor the items format is refused at the door.
    QMimeData text;
    text.setText(QStringLiteral("hola"));
    QDragEnterEvent refused(QPoint(50, 50), Qt::CopyAction, &text, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &refused);
    QVERIFY(!refused.isAccepted());

    // A folder dragged over itself is no target; over another folder it is.
    QMimeData itself;
    itself.setUrls({QUrl::fromLocalFile(desktop + QStringLiteral("/Carpeta"))});
    QCOMPARE(view->folderTargetAt(view->at("Carpeta"), &itself), QString());
    QMimeData file;
    file.setUrls({fileOutside(QStringLiteral("uno.txt"))});
    QCOMPARE(view->folderTargetAt(view->at("Carpeta"), &file), QStringLiteral("Carpeta"));
    QCOMPARE(view->folderTargetAt(view->at("a.txt"), &file), QString());
    QDragEnterEvent enter(view->at("Carpeta"), Qt::MoveAction, &file, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent over(view->at("Carpeta"), Qt::MoveAction, &file, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &over);
    QVERIFY(!view->hovers.isEmpty());
    QCOMPARE(view->hovers.last(), false);
    QDragMoveEvent besides(QPoint(600, 250), Qt::MoveAction, &file, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &besides);
    QCOMPARE(view->hovers.last(), true);

    // Another program's files onto the folder icon go in, as proposed.
    QVERIFY(drop(view, view->at("Carpeta"), Qt::MoveAction, &file));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(desktop + QStringLiteral("/Carpeta/uno.txt")), 10000);
    QVERIFY(!QFile::exists(outside + QStringLiteral("/uno.txt")));

    // Onto empty space they come to the desktop at the view's drop target.
    QMimeData another;
    another.setUrls({fileOutside(QStringLiteral("dos.txt"))});
    QVERIFY(drop(view, QPoint(600, 250), Qt::CopyAction, &another));
    QTRY_VERIFY_WITH_TIMEOUT(m_run.controller->cellOf(QStringLiteral("dos.txt")).has_value(), 10000);
    QCOMPARE(*m_run.controller->cellOf(QStringLiteral("dos.txt")), QPoint(5, 3));
    QVERIFY(QFile::exists(outside + QStringLiteral("/dos.txt")));
}

QTEST_MAIN(ItemViewTest)
#include "tst_itemview.moc"
