// The drop rules as tables: what a drop of icons does by where it comes from,
// the keys held and what lies under the pointer; which fence drags are taken;
// and when two screens count as side by side.

#include "view/desktopsurface.h"
#include "view/dropdecision.h"

#include <QMimeData>
#include <QtTest>

using namespace zv;

using Kind = ItemDrop::Kind;

// Each table slot ending in _data() feeds the slot of the same name, which Qt Test runs once per
// row. The rules are called directly with plain values, so no drag is staged and no screen has to
// exist. decideItemDrop() gets five flags and a proposed action, the fence functions get a
// hand-made QMimeData, and edgeTouches() gets bare rectangles.
class DropDecisionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemDrop_data();
    void itemDrop();
    void fenceDrag_data();
    void fenceDrag();
    void edgeTouches_data();
    void edgeTouches();
};

void DropDecisionTest::itemDrop_data()
{
    // Values are streamed into a row in the order of these columns. Qt Test checks their types but
    // not their meaning, so two swapped flags among the five bools would go unnoticed.
    QTest::addColumn<bool>("ours");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<bool>("onFolder");
    QTest::addColumn<bool>("sameFolder");
    QTest::addColumn<bool>("hasUrls");
    QTest::addColumn<int>("proposed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("reported");
    // The actions are kept as int because the columns are int. Streaming a Qt::DropAction directly
    // would not match the column type and would abort the test.
    const int copy = Qt::CopyAction, move = Qt::MoveAction, link = Qt::LinkAction;
    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // Without ctrl, our own drags propose Copy here and still expect Move, which proves that the
    // proposal does not decide for them.
    row("ours onto a folder moves") << true << false << true << true << true << copy
                                   << int(Kind::IntoFolder) << move << move;
    row("ours onto a folder of another folder moves") << true << false << true << false << true
                                                     << copy << int(Kind::IntoFolder) << move << move;
    row("ours, same folder, empty space: placed") << true << false << false << true << true << copy
                                                 << int(Kind::Rearrange) << move << move;
    // The action carried out and the one reported back can differ, so they have separate columns.
    // Here the files are moved but Copy is reported; in the ctrl row for empty space it is the
    // other way round.
    row("ours from another folder: moved here") << true << false << false << false << true << copy
                                               << int(Kind::Transfer) << move << copy;
    // Ctrl alone does not turn this into a copy: with sameFolder true the result stays Move, while
    // the next row differs in that flag alone and gives Copy.
    row("ctrl onto a folder of the same folder still moves")
        << true << true << true << true << true << move << int(Kind::IntoFolder) << move << move;
    row("ctrl onto a folder from another folder copies")
        << true << true << true << false << true << move << int(Kind::IntoFolder) << copy << copy;
    row("ctrl onto empty space copies, even from the same folder")
        << true << true << false << true << true << move << int(Kind::Transfer) << copy << move;
    // Link appears in no other row, so a rule that answered with a fixed Copy or Move would fail
    // here.
    row("foreign onto a folder: as proposed") << false << false << true << false << true << link
                                             << int(Kind::IntoFolder) << link << link;
    row("foreign, ctrl, folder: still as proposed") << false << true << true << true << true << copy
                                                   << int(Kind::IntoFolder) << copy << copy;
    row("foreign onto empty space: as proposed") << false << false << false << true << true << copy
                                                << int(Kind::Transfer) << copy << copy;
    // The 0 in both action columns is Qt::IgnoreAction: a refused drop does nothing and reports
    // nothing, whatever was proposed.
    row("foreign without URLs is refused") << false << false << false << false << false << copy
                                          << int(Kind::Refuse) << 0 << 0;
    row("ours to another folder without URLs is refused")
        << true << false << false << false << false << move << int(Kind::Refuse) << 0 << 0;
}

void DropDecisionTest::itemDrop()
{
    QFETCH(bool, ours);
    QFETCH(bool, ctrl);
    QFETCH(bool, onFolder);
    QFETCH(bool, sameFolder);
    QFETCH(bool, hasUrls);
    QFETCH(int, proposed);
    QFETCH(int, kind);
    QFETCH(int, action);
    QFETCH(int, reported);
    const ItemDrop drop = decideItemDrop(ours, ctrl, onFolder, sameFolder, hasUrls,
                                         Qt::DropAction(proposed));
    // The enums are cast to int because QCOMPARE needs both sides to have the same type. It leaves
    // the function at the first mismatch, so a wrong kind hides the two action checks of that row.
    QCOMPARE(int(drop.kind), kind);
    QCOMPARE(int(drop.action), action);
    QCOMPARE(int(drop.reported), reported);
}

// Permission and readability are independent: the row from another program is readable but not
// allowed, and the rows with bad sizes are allowed but not readable.
void DropDecisionTest::fenceDrag_data()
{
    QTest::addColumn<bool>("fromThisProcess");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QRect>("grabAndSize");
    // grabAndSize packs two results into one rectangle: gx and gy become its top left corner, w
    // and h its size, so this text gives QRect(30, 12, 320, 220).
    const QByteArray good = R"({"id":"f1","gx":30,"gy":12,"w":320,"h":220})";
    QTest::newRow("ours") << true << good << true << true << QRect(30, 12, 320, 220);
    QTest::newRow("another program's") << false << good << false << true << QRect(30, 12, 320, 220);
    // Where usable is false the rectangle is a mere filler, since fenceDrag() compares it only
    // after a successful read.
    QTest::newRow("zero width") << true << QByteArray(R"({"id":"f1","w":0,"h":220})") << true
                                << false << QRect();
    QTest::newRow("negative height") << true << QByteArray(R"({"id":"f1","w":300,"h":-5})")
                                     << true << false << QRect();
    QTest::newRow("missing grab point is 0") << true << QByteArray(R"({"id":"f1","w":9,"h":8})")
                                             << true << true << QRect(0, 0, 9, 8);
    // This is valid JSON but an array, so reading gives nothing. It is still allowed, so
    // permission does not hang on the content.
    QTest::newRow("not an object") << true << QByteArray("[1,2]") << true << false << QRect();
}

void DropDecisionTest::fenceDrag()
{
    QFETCH(bool, fromThisProcess);
    QFETCH(QByteArray, json);
    QFETCH(bool, allowed);
    QFETCH(bool, usable);
    QFETCH(QRect, grabAndSize);
    QMimeData data;
    data.setData(QString(kFenceMime), json);
    QCOMPARE(fenceDragAllowed(fromThisProcess, &data), allowed);
    const std::optional<FenceDrag> drag = readFenceDrag(&data);
    QCOMPARE(drag.has_value(), usable);
    if (drag) {
        QCOMPARE(drag->id, QStringLiteral("f1"));
        QCOMPARE(QRect(drag->grab, drag->size), grabAndSize);
    }
    // The right id as plain text is not enough: without the fence format the drag is refused even
    // when it comes from this process.
    QMimeData other;
    other.setText(QStringLiteral("f1"));
    QVERIFY(!fenceDragAllowed(true, &other));
}

void DropDecisionTest::edgeTouches_data()
{
    QTest::addColumn<QRect>("other");
    QTest::addColumn<int>("edge");
    QTest::addColumn<bool>("touches");
    // This screen: 1000 x 800 at (1000, 0), last pixel (1999, 799).
    QTest::newRow("left neighbour") << QRect(0, 0, 1000, 800) << int(Qt::LeftEdge) << true;
    QTest::newRow("left neighbour is not on the right") << QRect(0, 0, 1000, 800)
                                                        << int(Qt::RightEdge) << false;
    // A width of 999 ends at x = 998, which leaves column 999 empty before this screen starts at
    // 1000.
    QTest::newRow("1 px gap") << QRect(0, 0, 999, 800) << int(Qt::LeftEdge) << false;
    // This one spans x = 1 to 1000 and so covers the first column of this screen. Touching means
    // ending exactly one pixel before it.
    QTest::newRow("overlapping is not beside") << QRect(1, 0, 1000, 800) << int(Qt::LeftEdge)
                                               << false;
    // Its top row, 799, is the last row of this screen, and one shared row is enough. Starting at
    // 800, as in the next row, leaves just the corner.
    QTest::newRow("right, lower, one row shared") << QRect(2000, 799, 500, 500)
                                                  << int(Qt::RightEdge) << true;
    QTest::newRow("right, only the corner") << QRect(2000, 800, 500, 500) << int(Qt::RightEdge)
                                            << false;
    QTest::newRow("above") << QRect(1500, -300, 800, 300) << int(Qt::TopEdge) << true;
    QTest::newRow("above, past the corner") << QRect(2000, -300, 800, 300) << int(Qt::TopEdge)
                                            << false;
    // It spans x = 0 to 1000 and shares column 1000 with this screen. One pixel less ends at 999
    // and shares none.
    QTest::newRow("below") << QRect(0, 800, 1001, 600) << int(Qt::BottomEdge) << true;
    QTest::newRow("below, ends one short") << QRect(0, 800, 1000, 600) << int(Qt::BottomEdge)
                                           << false;
}

void DropDecisionTest::edgeTouches()
{
    QFETCH(QRect, other);
    QFETCH(int, edge);
    QFETCH(bool, touches);
    const QRect screen(1000, 0, 1000, 800);
    QCOMPARE(DesktopSurface::edgeTouches(screen, {other}, Qt::Edge(edge)), touches);
    // With no other screens in the list, no edge may count as touched, whichever edge the row
    // names.
    QVERIFY(!DesktopSurface::edgeTouches(screen, {}, Qt::Edge(edge)));
}

QTEST_MAIN(DropDecisionTest)
#include "tst_dropdecision.moc"
