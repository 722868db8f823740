/*
 * Tests the functions that carry a saved layout from one set of screens to another. A signature
 * lists screens as name:WIDTHxHEIGHT joined by "|"; matchSignature looks for a known one that
 * fits, remapLayout renames the screens of a layout, and scaleLayout also resizes its fences. The
 * tables build their layouts with onScreens, and describe turns results into sorted text, so a
 * failure shows which entry went to which screen and where it lies.
 */
#include "model/signatures.h"

#include <QTest>

using namespace zv;

namespace {

// A layout with one fence and one loose icon per screen name given; the
// fence and icon keys are the screen names, so a result shows where each went.
Layout onScreens(const QList<std::pair<QString, QRect>>& fences)
{
    Layout layout;
    int row = 0;
    for (const auto& [screen, rect] : fences) {
        layout.fences.insert(QStringLiteral("fence on ") + screen, {screen, rect});
        // Icons sit in column 3 and take rows 0, 1 and so on in the order of the list, hence the
        // "3,0" and "3,1" in the tables.
        layout.icons.insert(QStringLiteral("icon on ") + screen, {screen, 3, row++});
    }
    return layout;
}

// Where each entry of a layout lies, in a comparable text.
QStringList describe(const Layout& layout)
{
    QStringList lines;
    for (auto it = layout.fences.cbegin(); it != layout.fences.cend(); ++it) {
        const QRect& r = it->rect;
        // Each later arg() fills the lowest number still open, so the calls must stay in the order
        // x, y, width, height.
        lines.append(QStringLiteral("%1 -> %2 %3,%4 %5x%6")
                         .arg(it.key(), it->screen)
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height()));
    }
    for (auto it = layout.icons.cbegin(); it != layout.icons.cend(); ++it)
        lines.append(QStringLiteral("%1 -> %2 %3,%4").arg(it.key(), it->screen).arg(it->col).arg(it->row));
    // Makes the text independent of the order in which the containers are walked. Expected lists
    // must be written in sorted order as well: "fence" before "icon" before "left".
    lines.sort();
    return lines;
}

} // namespace

class TestSignatures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchSignature_data();
    void matchSignature();
    void remapLayout_data();
    void remapLayout();
    void scaleLayout_data();
    void scaleLayout();
};

void TestSignatures::matchSignature_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<QString>("expected");

    const QString twoHdmi = QStringLiteral("HDMI-1:1920x1080|HDMI-2:1920x1080");
    // Only the sizes are compared, and the answer is the known signature as it was given, not the
    // one asked for.
    QTest::newRow("same sizes under other names") << "DP-1:1920x1080|DP-2:1920x1080" << QStringList{twoHdmi}
                                                  << twoHdmi;
    QTest::newRow("a different number of screens")
        << "DP-1:1920x1080|DP-2:1920x1080" << QStringList{"HDMI-1:1920x1080"} << QString();
    // Both known ones fit by size, and the first in the list would win if an exact match were not
    // preferred.
    QTest::newRow("the signature itself beats an earlier fit")
        << "DP-1:1920x1080" << QStringList{"HDMI-1:1920x1080", "DP-1:1920x1080"} << "DP-1:1920x1080";
    // Sizes are compared as a collection: 800x600 stands first on one side and second on the
    // other.
    QTest::newRow("sizes match whatever their order")
        << "A:800x600|B:1024x768" << QStringList{"C:1024x768|D:800x600"} << "C:1024x768|D:800x600";
    QTest::newRow("first fitting one in the order given")
        << "A:800x600" << QStringList{"B:640x480", "C:800x600", "D:800x600"} << "C:800x600";
    // Screen names may hold colons, so the name here is "a:b"; splitting at the first colon would
    // leave no readable size.
    QTest::newRow("the size follows the last colon")
        << "a:b:800x600" << QStringList{"c:800x600"} << "c:800x600";
    QTest::newRow("nothing known") << "A:800x600" << QStringList{} << QString();
}

void TestSignatures::matchSignature()
{
    QFETCH(QString, signature);
    QFETCH(QStringList, known);
    QFETCH(QString, expected);
    QCOMPARE(zv::matchSignature(signature, known), expected);
}

void TestSignatures::remapLayout_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("expected");

    // Comes out of every row unchanged, as remapping alters the screen and not the place on it.
    const QRect r(10, 20, 300, 200);
    const Layout dp = onScreens({{"DP-1", r}, {"DP-2", r}});
    // DP-1 has the size of HDMI-2 and DP-2 that of HDMI-1, so the pairs cross although the lists
    // run in parallel.
    QTest::newRow("paired by size")
        << dp << "DP-1:1920x1080|DP-2:2560x1440" << "HDMI-1:2560x1440|HDMI-2:1920x1080"
        << QStringList{"fence on DP-1 -> HDMI-2 10,20 300x200", "fence on DP-2 -> HDMI-1 10,20 300x200",
                       "icon on DP-1 -> HDMI-2 3,0", "icon on DP-2 -> HDMI-1 3,1"};
    QTest::newRow("equal sizes paired in order")
        << dp << "DP-1:1920x1080|DP-2:1920x1080" << "HDMI-1:1920x1080|HDMI-2:1920x1080"
        << QStringList{"fence on DP-1 -> HDMI-1 10,20 300x200", "fence on DP-2 -> HDMI-2 10,20 300x200",
                       "icon on DP-1 -> HDMI-1 3,0", "icon on DP-2 -> HDMI-2 3,1"};
    // A becomes B while B becomes A. Renaming in place one after the other would move both to B
    // and then both to A, so each entry must be renamed once, from its old name.
    QTest::newRow("exchanged names come out right")
        << onScreens({{"A", r}, {"B", r}}) << "A:800x600|B:1024x768" << "A:1024x768|B:800x600"
        << QStringList{"fence on A -> B 10,20 300x200", "fence on B -> A 10,20 300x200", "icon on A -> B 3,0",
                       "icon on B -> A 3,1"};
    QTest::newRow("names with colons")
        << onScreens({{"a:b", r}}) << "a:b:800x600" << "c:800x600"
        << QStringList{"fence on a:b -> c 10,20 300x200", "icon on a:b -> c 3,0"};
    QTest::newRow("a screen without a partner keeps its name")
        << onScreens({{"A", r}, {"B", r}}) << "A:800x600|B:1024x768" << "C:800x600"
        << QStringList{"fence on A -> C 10,20 300x200", "fence on B -> B 10,20 300x200", "icon on A -> C 3,0",
                       "icon on B -> B 3,1"};
    // Splitting "||" yields only empty parts, which count as no screens at all.
    QTest::newRow("no screens: unchanged") << dp << "DP-1:1920x1080|DP-2:1920x1080" << "||"
                                           << describe(dp);
}

void TestSignatures::remapLayout()
{
    QFETCH(Layout, layout);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, expected);
    QCOMPARE(describe(zv::remapLayout(layout, from, to)), expected);
}

void TestSignatures::scaleLayout_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("expected");

    const QRect r(100, 100, 200, 200);
    const Layout two = onScreens({{"DP-1", r}, {"DP-2", r}});
    // The factor is 4/3: 100 gives 133, 50 gives 67, 300 gives 400 and 200 gives 267. Height is
    // scaled by itself; taking it from the scaled ends, 333 less 67, would give 266. Icons keep
    // their column and row.
    QTest::newRow("same screen, larger")
        << onScreens({{"DP-1", QRect(100, 50, 300, 200)}}) << "DP-1:1920x1080" << "DP-1:2560x1440"
        << QStringList{"fence on DP-1 -> DP-1 133,67 400x267", "icon on DP-1 -> DP-1 3,0"};
    // Each axis has its own factor, 2/3 across and 1024/1080 down: 10,10 becomes 7,9 and 101x101
    // becomes 67x96.
    QTest::newRow("paired by position")
        << onScreens({{"DP-1", QRect(10, 10, 101, 101)}}) << "DP-1:1920x1080" << "HDMI-1:1280x1024"
        << QStringList{"fence on DP-1 -> HDMI-1 7,9 67x96", "icon on DP-1 -> HDMI-1 3,0"};
    // At factor 1/2, 3 gives 1.5 and rounds to 2, while -3 gives -1.5 and rounds to -2.
    Layout halves = onScreens({{"A", QRect(3, 3, 10, 10)}});
    halves.fences.insert(QStringLiteral("left of A"), {QStringLiteral("A"), QRect(-3, -3, 10, 10)});
    QTest::newRow("halves go away from zero")
        << halves << "A:200x200" << "A:100x100"
        << QStringList{"fence on A -> A 2,2 5x5", "icon on A -> A 3,0", "left of A -> A -2,-2 5x5"};
    // B finds itself by name first, which leaves A and C to pair by position. That A and the new B
    // have the same size plays no part. Both factors are 1/2.
    QTest::newRow("names pair before positions")
        << onScreens({{"A", r}, {"B", r}}) << "A:1000x1000|B:2000x2000" << "B:1000x1000|C:500x500"
        << QStringList{"fence on A -> C 50,50 100x100", "fence on B -> B 50,50 100x100", "icon on A -> C 3,0",
                       "icon on B -> B 3,1"};
    QTest::newRow("names with colons")
        << onScreens({{"x:y", r}}) << "x:y:1000x1000" << "x:y:500x500"
        << QStringList{"fence on x:y -> x:y 50,50 100x100", "icon on x:y -> x:y 3,0"};
    // No name is shared, and two screens left over against one cannot be paired by position, so
    // even the first one stays.
    QTest::newRow("two against one pairs nothing") << two << "DP-1:1920x1080|DP-2:1920x1080" << "HDMI-1:1280x1024"
                                                   << describe(two);
    // DP-1 pairs by name and is halved; DP-2 finds nothing left and keeps its name, place and
    // size.
    QTest::newRow("a screen left over stays")
        << two << "DP-1:1000x1000|DP-2:1000x1000" << "DP-1:500x500"
        << QStringList{"fence on DP-1 -> DP-1 50,50 100x100", "fence on DP-2 -> DP-2 100,100 200x200",
                       "icon on DP-1 -> DP-1 3,0", "icon on DP-2 -> DP-2 3,1"};
    QTest::newRow("same signature: nothing changes") << two << "DP-1:1920x1080|DP-2:1920x1080"
                                                     << "DP-1:1920x1080|DP-2:1920x1080" << describe(two);
    QTest::newRow("unreadable sizes rename without scaling")
        << onScreens({{"A", r}}) << "A" << "B"
        << QStringList{"fence on A -> B 100,100 200x200", "icon on A -> B 3,0"};
    // A width of 0 would have to be divided by, so there is no factor to scale with, and the fence
    // only changes its screen.
    QTest::newRow("a zero size renames without scaling")
        << onScreens({{"A", r}}) << "A:0x600" << "B:800x600"
        << QStringList{"fence on A -> B 100,100 200x200", "icon on A -> B 3,0"};
}

void TestSignatures::scaleLayout()
{
    QFETCH(Layout, layout);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, expected);
    // Without zv:: the name would find this slot, not the function.
    QCOMPARE(describe(zv::scaleLayout(layout, from, to)), expected);
}

QTEST_GUILESS_MAIN(TestSignatures)
#include "tst_signatures.moc"
