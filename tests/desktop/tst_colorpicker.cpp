// Picking a colour from the screen through a stand-in portal on the private
// bus: availability by version, a picked colour, cancels, and only the newest
// pick of an object answered.

#include "desktop/colorpicker.h"

#include "support/neighbours_fakeportal.h"

#include <QSignalSpy>
#include <QtTest>

using namespace zv;

class ColorPickerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void availability();
    void picked();
    void cancelled_data();
    void cancelled();
    void onlyTheNewestPick();
};

void ColorPickerTest::availability()
{
    QVERIFY(!ColorPicker::available());
    NeighboursFakePortal portal;
    QVERIFY(portal.start());
    QVERIFY(ColorPicker::available());
    portal.setScreenshotVersion(1);
    QVERIFY(!ColorPicker::available());
}

void ColorPickerTest::picked()
{
    NeighboursFakePortal portal;
    QVERIFY(portal.start());
    portal.setPickAnswer(0, 0.5, 0.25, 1.0);
    ColorPicker picker;
    QSignalSpy picked(&picker, &ColorPicker::picked);
    QSignalSpy cancelled(&picker, &ColorPicker::cancelled);
    picker.pick();
    QVERIFY(picked.wait(10000));
    QCOMPARE(picked.first().first().value<QColor>(), QColor::fromRgbF(0.5f, 0.25f, 1.0f, 1.0f));
    QCOMPARE(cancelled.count(), 0);
}

void ColorPickerTest::cancelled_data()
{
    QTest::addColumn<uint>("code");
    QTest::newRow("cancelled by the user") << 1u;
    QTest::newRow("other failure") << 2u;
}

void ColorPickerTest::cancelled()
{
    QFETCH(uint, code);
    NeighboursFakePortal portal;
    QVERIFY(portal.start());
    portal.setPickAnswer(code, 0.5, 0.5, 0.5);
    ColorPicker picker;
    QSignalSpy picked(&picker, &ColorPicker::picked);
    QSignalSpy cancelled(&picker, &ColorPicker::cancelled);
    picker.pick();
    QVERIFY(cancelled.wait(10000));
    QCOMPARE(picked.count(), 0);
}

void ColorPickerTest::onlyTheNewestPick()
{
    NeighboursFakePortal portal;
    QVERIFY(portal.start());
    portal.setHoldPicks(true);
    ColorPicker picker;
    QSignalSpy picked(&picker, &ColorPicker::picked);
    QSignalSpy cancelled(&picker, &ColorPicker::cancelled);
    picker.pick();
    picker.pick();
    QTRY_COMPARE_WITH_TIMEOUT(portal.pickRequests().size(), 2, 10000);
    const QStringList requests = portal.pickRequests();
    QVERIFY(requests[0] != requests[1]);
    // The late answer to the first request comes before the second's, on the
    // same connection: only the second reaches the picker.
    portal.answerPick(requests[0], 1, 0, 0, 0);
    portal.answerPick(requests[1], 0, 0.0, 1.0, 0.0);
    QVERIFY(picked.wait(10000));
    QCOMPARE(picked.first().first().value<QColor>(), QColor(Qt::green));
    QCOMPARE(cancelled.count(), 0);
}

QTEST_GUILESS_MAIN(ColorPickerTest)
#include "tst_colorpicker.moc"
