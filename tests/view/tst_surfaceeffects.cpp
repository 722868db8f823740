// What a desktop surface draws and what it tells the window system: the
// backgrounds, the peek dimming, the drop cell, the step-aside hint, the page
// dots and the drawn rectangle read back from its picture; the quick-hide fade;
// and the blur and input regions it hands over, only when they change.

#include "view/view_fixtures.h"
#include "support/app_runningcontroller.h"

#include "fence/fencewidget.h"
#include "files/thumbnails.h"
#include "model/snapper.h"
#include "view/desktopsurface.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainterPath>
#include <QtTest>

using namespace zv;

namespace {

// Renders the surface off screen and converts to unpremultiplied ARGB32, so that pixelColor()
// gives colour and alpha separately. Where nothing was drawn the alpha reads 0, which is what the
// tests below compare with.
QImage picture(DesktopSurface* s)
{
    return s->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Each test starts its own run through m_run, drives the surface or the controller, and then
// checks either pixels from picture() or what the backend wrote into m_record.
class SurfaceEffectsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and after each data row, also when a check has
    // failed, so the next start() does not meet a run still going.
    void cleanup() { m_run.stop(); }
    void backgroundAndPeek_data();
    void backgroundAndPeek();
    void dropCell();
    void stepAsideHint();
    void pageDots();
    void drawnRectangle();
    void createMenuFromEightyBySixty_data();
    void createMenuFromEightyBySixty();
    void quickHideFade();
    void repaintsOnlyWhatChanged();
    void blurOnlyOnChange();
    void inputRegion();

private:
    RunningController m_run;
    // The backend gets a pointer to this record. Members are destroyed in reverse order, this one
    // before m_run, so the run has to be stopped earlier, as cleanup() does.
    RecordingBackend::Record m_record;
};

void SurfaceEffectsTest::backgroundAndPeek_data()
{
    QTest::addColumn<bool>("translucent");
    QTest::addColumn<bool>("peek");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("translucent") << true << false << QColor(Qt::transparent);
    QTest::newRow("opaque without a compositor") << false << false << QColor(43, 47, 54);
    QTest::newRow("peek dims") << true << true << QColor(10, 12, 18, 120);
}

void SurfaceEffectsTest::backgroundAndPeek()
{
    QFETCH(bool, translucent);
    QFETCH(bool, peek);
    QFETCH(QColor, colour);
    QVERIFY(m_run.start({}, {}, {}, std::make_unique<RecordingBackend>(&m_record, translucent)));
    m_run.controller->setPeek(peek);
    // The run starts without files or fences, so this point shows the background alone.
    const QColor c = picture(m_run.surface()).pixelColor(500, 400);
    // Compared with near(), since a half-transparent colour passes through premultiplied pixels
    // and can come back slightly rounded.
    QVERIFY2(near(c, colour), qPrintable(hex(c)));
}

void SurfaceEffectsTest::dropCell()
{
    QVERIFY(m_run.start({}));
    DesktopSurface* s = m_run.surface();
    const QRect cell = s->cellRect(QPoint(3, 2));
    // The flag decides whether the cell under the pointer is marked; the same point with false
    // further down takes the mark away again.
    s->dragHover(cell.center(), true);
    QImage image = picture(s);
    QVERIFY2(near(image.pixelColor(cell.center()), QColor(255, 255, 255, 30)),
             qPrintable(hex(image.pixelColor(cell.center()))));
    // Drawn 2 px inside the cell.
    QCOMPARE(image.pixelColor(cell.left(), cell.center().y()).alpha(), 0);
    // Five pixels in is past the 2 px gap and the edge of the drawn shape, so the plain fill is
    // read.
    QVERIFY(near(image.pixelColor(cell.left() + 5, cell.center().y()), QColor(255, 255, 255, 30)));

    // Over a folder icon, or once the drag left, there is no drop cell.
    s->dragHover(cell.center(), false);
    image = picture(s);
    QCOMPARE(image.pixelColor(cell.center()).alpha(), 0);
}

void SurfaceEffectsTest::stepAsideHint()
{
    QVERIFY(m_run.start({}, {}, std::make_unique<WidgetDesktop>(QList<QRect>{})));
    DesktopSurface* s = m_run.surface();
    m_run.controller->stepAsideForNativeMenu();
    const QImage image = picture(s);

    // The expected box is worked out from the text itself: a font 1.1 times the surface's, 16 px
    // of room at each side, 9 px above and below, centred 40 px from the top. The text must match
    // the shown hint, because the box's width follows from it.
    QFont font = s->font();
    font.setPointSizeF(font.pointSizeF() * 1.1);
    const QFontMetrics fm(font);
    const QString text =
        QStringLiteral("Haga clic derecho en el escritorio para abrir el menú de Prueba");
    QRect box(0, 0, fm.horizontalAdvance(text) + 32, fm.height() + 18);
    box.moveCenter(QPoint(s->width() / 2, 40));
    // The pill: black at 170 at its ends, nothing beyond them.
    const int y = box.center().y();
    // Half the box's height in from the left is where the round end is over, and 2 px below the
    // top is above the letters, so only the fill is read here.
    QVERIFY2(near(image.pixelColor(box.left() + box.height() / 2, box.top() + 2),
                  QColor(0, 0, 0, 170)),
             qPrintable(hex(image.pixelColor(box.left() + box.height() / 2, box.top() + 2))));
    // Close to the round end smoothing may thin the fill, hence a lower bound instead of an exact
    // alpha.
    QVERIFY(image.pixelColor(box.left() + 3, y).alpha() >= 160);
    QCOMPARE(image.pixelColor(box.left() - 2, y).alpha(), 0);
    QCOMPARE(image.pixelColor(box.right() + 2, y).alpha(), 0);
    QCOMPARE(image.pixelColor(box.center().x(), box.bottom() + 2).alpha(), 0);
    // White text inside it.
    int white = 0;
    // Counts light pixels along the middle row, between the side margins. The fill is black, so
    // only the letters can raise the count.
    for (int x = box.left() + 16; x < box.right() - 16; ++x)
        white += image.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    QVERIFY2(white > 10, qPrintable(QString::number(white)));
}

void SurfaceEffectsTest::pageDots()
{
    QVERIFY(m_run.start({}));
    DesktopSurface* s = m_run.surface();
    Controller* ctl = m_run.controller.get();

    // One page: a page change shows no dots.
    Q_EMIT ctl->pageChanged(0);
    // The signal is emitted by hand, because with a single page there is no other page to change
    // to.
    const int h = s->height();
    QCOMPARE(picture(s).pixelColor(s->width() / 2, h - 28).alpha(), 0);

    ctl->changeSettings([](Settings& settings) {
        settings.pagesEnabled = true;
        settings.pageCount = 3;
    });
    ctl->setPage(1);
    const QImage image = picture(s);
    // Three dots of 10 px at a step of 20 px take 2 * 20 + 10 = 50 px. On a surface 800 px wide x0
    // is 375 and the dot centres lie at 380, 400 and 420, that is x0 + 20 * i + 5.
    const int x0 = (s->width() - 50) / 2;
    const QColor box(0, 0, 0, 120);
    QVERIFY2(near(image.pixelColor(x0 - 6, h - 28), box), qPrintable(hex(image.pixelColor(x0 - 6, h - 28))));
    // x0 + 15 lies in the gap between the first two dots, so the bare box shows.
    QVERIFY(near(image.pixelColor(x0 + 15, h - 28), box));
    QCOMPARE(image.pixelColor(x0 - 14, h - 28).alpha(), 0);
    // The current page's dot is white, the others white at 90 over the box.
    QVERIFY2(near(image.pixelColor(x0 + 25, h - 28), QColor(Qt::white)),
             qPrintable(hex(image.pixelColor(x0 + 25, h - 28))));
    for (const int i : {0, 2}) {
        const QColor dot = image.pixelColor(x0 + 20 * i + 5, h - 28);
        // White at 90 over black at 120 gives an alpha of 90 + 120 * 165 / 255, about 168, and a
        // red of 255 * 90 / 168, about 137. The bounds leave room for rounding.
        QVERIFY2(std::abs(dot.alpha() - 168) <= 4 && dot.red() > 120 && dot.red() < 150,
                 qPrintable(hex(dot)));
    }
}

void SurfaceEffectsTest::drawnRectangle()
{
    QVERIFY(m_run.start({}));
    DesktopSurface* s = m_run.surface();
    send(s, QEvent::MouseButtonPress, QPoint(300, 200), Qt::RightButton, Qt::RightButton);
    send(s, QEvent::MouseMove, QPoint(500, 350), Qt::NoButton, Qt::RightButton);
    const QImage image = picture(s);
    // (400, 280) is inside the rectangle from (300, 200) to (500, 350); x = 290 below is just left
    // of it.
    QVERIFY2(near(image.pixelColor(400, 280), QColor(0, 0, 0, 70)),
             qPrintable(hex(image.pixelColor(400, 280))));
    QCOMPARE(image.pixelColor(290, 280).alpha(), 0);
    // A drag that ends smaller than 80 x 60 shows no menu and leaves nothing drawn.
    send(s, QEvent::MouseMove, QPoint(350, 230), Qt::NoButton, Qt::RightButton);
    send(s, QEvent::MouseButtonRelease, QPoint(350, 230), Qt::RightButton, Qt::NoButton);
    // (320, 215) lies within the last, small rectangle, so a leftover of it would be seen here.
    QCOMPARE(picture(s).pixelColor(320, 215).alpha(), 0);
}

void SurfaceEffectsTest::createMenuFromEightyBySixty_data()
{
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<bool>("menu");
    // From (379, 259) up and left: both corners count.
    QTest::newRow("80 x 60") << QPoint(300, 200) << true;
    // 379 - 301 + 1 = 79. This row and the next are each one pixel short in one direction only, so
    // both the width and the height have to reach their limit.
    QTest::newRow("79 x 60") << QPoint(301, 200) << false;
    QTest::newRow("80 x 59") << QPoint(300, 201) << false;
}

void SurfaceEffectsTest::createMenuFromEightyBySixty()
{
    QFETCH(QPoint, end);
    QFETCH(bool, menu);
    QVERIFY(m_run.start({}));
    DesktopSurface* s = m_run.surface();
    // Has to exist before the button is released, since that is when the menu opens; what it
    // gathered is read afterwards.
    MenuCloser menus;
    const QPoint start(379, 259);
    send(s, QEvent::MouseButtonPress, start, Qt::RightButton, Qt::RightButton);
    send(s, QEvent::MouseMove, end, Qt::NoButton, Qt::RightButton);
    send(s, QEvent::MouseButtonRelease, end, Qt::RightButton, Qt::NoButton);
    QCOMPARE(!menus.shown.isEmpty(), menu);
    if (menu)
        QCOMPARE(menus.shown.first().first(), QStringLiteral("Crear cerco aquí"));
}

void SurfaceEffectsTest::quickHideFade()
{
    QVERIFY(m_run.start({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    DesktopSurface* s = m_run.surface();
    Controller* ctl = m_run.controller.get();
    const QString a = QStringLiteral("a.txt"), b = QStringLiteral("b.txt");
    // Taken while the icon is visible, to ask later what can be clicked at the same place.
    const QPoint onA = s->itemRect(a).center();
    // b.txt is excluded from hiding before the first toggle, so it must stay opaque and clickable
    // throughout.
    m_run.doc().hideExcluded.insert(b);
    s->setSelection({a});

    ctl->toggleQuickHide();
    QVERIFY(s->selection().isEmpty());
    // Waits until the fade is well under way but need not be finished, so the next toggle turns it
    // round in the middle.
    QVERIFY(QTest::qWaitFor([&] { return s->itemOpacity(a) < 0.7; }, 5000));
    // Turning back half way starts from where the fade stands.
    const double halfWay = s->itemOpacity(a);
    ctl->toggleQuickHide();
    // The opacity may not drop noticeably when the direction changes; 0.05 allows for a last small
    // step down.
    QVERIFY(s->itemOpacity(a) >= halfWay - 0.05);
    QVERIFY(QTest::qWaitFor([&] { return s->itemOpacity(a) == 1.0; }, 5000));

    ctl->toggleQuickHide();
    QVERIFY(QTest::qWaitFor([&] { return s->itemOpacity(a) <= 0.01; }, 5000));
    // An icon that has faded out no longer takes clicks, although its place is kept.
    QVERIFY(s->itemAt(onA).isEmpty());
    QCOMPARE(s->itemOpacity(b), 1.0);
    QCOMPARE(s->itemAt(s->itemRect(b).center()), b);

    // Only fences hide: loose icons stay and can be clicked.
    ctl->changeSettings([](Settings& settings) { settings.quickHideOnlyFences = true; });
    // Checked without waiting: the third toggle is still in force, yet the setting brings loose
    // icons back at once, with no fade.
    QCOMPARE(s->itemOpacity(a), 1.0);
    QCOMPARE(s->itemAt(onA), a);
}

namespace {

// Gathers what a widget is asked to paint.
class PaintSpy : public QObject
{
public:
    explicit PaintSpy(QWidget* widget) { widget->installEventFilter(this); }
    // Grows with each paint event until the test empties it.
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // False lets the event go on to the widget, which then paints as usual.
        return false;
    }
};

} // namespace

void SurfaceEffectsTest::repaintsOnlyWhatChanged()
{
    QVERIFY(m_run.start({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
    DesktopSurface* s = m_run.surface();
    Controller* ctl = m_run.controller.get();
    // A window that is not exposed gets no paint events, so the spy would have nothing to gather.
    QVERIFY(QTest::qWaitForWindowExposed(s));
    PaintSpy spy(s);
    // Start-up work (icons, previews, the wallpaper's tint) may still repaint a little
    // later on a loaded machine; wait until the surface has been quiet for a while.
    const auto settle = [&spy] {
        QElapsedTimer quiet;
        QDeadlineTimer giveUp(10000);
        quiet.start();
        // Looks in slices of 20 ms; a paint in a slice restarts the 300 ms of quiet. After 10
        // seconds it goes on anyway, without failing the test.
        while (quiet.elapsed() < 300 && !giveUp.hasExpired()) {
            spy.painted = QRegion();
            QTest::qWait(20);
            if (!spy.painted.isEmpty())
                quiet.restart();
        }
        // The next check must see only the repaints caused by its own step.
        spy.painted = QRegion();
    };
    const auto itemArea = [s](const char* name) {
        return QRegion(s->itemRect(QLatin1String(name)));
    };
    settle();

    // Hovering b.txt: only b.txt (with the room for its longer label).
    send(s, QEvent::MouseMove, s->itemRect(QStringLiteral("b.txt")).center(), Qt::NoButton,
         Qt::NoButton);
    // A repaint is queued and arrives with the event loop, so it has to be waited for.
    QTRY_VERIFY(!spy.painted.isEmpty());
    QRegion painted = spy.painted;
    // QRegion::contains() with a rectangle is already true when the two overlap, so this asks that
    // b.txt was touched, not that it was covered whole.
    QVERIFY(painted.contains(s->itemRect(QStringLiteral("b.txt"))));
    // The strip up to 200 px below b.txt is taken out of the forbidden area, because the longer
    // label may reach over a neighbour there.
    QVERIFY(!painted.intersects(itemArea("a.txt").united(itemArea("c.txt")).subtracted(
        QRegion(s->itemRect(QStringLiteral("b.txt")).adjusted(-1, -1, 1, 200)))));
    settle();

    // A preview of c.txt arriving: only c.txt.
    Q_EMIT ctl->thumbnails()->ready(ctl->desktopFolder()->pathOf(QStringLiteral("c.txt")));
    QTRY_VERIFY(!spy.painted.isEmpty());
    painted = spy.painted;
    QVERIFY(painted.contains(s->itemRect(QStringLiteral("c.txt"))));
    // As contains() means overlap, its negation is strict: not one pixel of cell (5, 5) may be
    // repainted. A repaint of the whole surface would fail here.
    QVERIFY(!painted.contains(s->cellRect(QPoint(5, 5))));
    settle();

    // Selecting a.txt: a.txt.
    s->setSelection({QStringLiteral("a.txt")});
    QTRY_VERIFY(!spy.painted.isEmpty());
    painted = spy.painted;
    QVERIFY(painted.contains(s->itemRect(QStringLiteral("a.txt"))));
    QVERIFY(!painted.contains(s->cellRect(QPoint(5, 5))));
}

void SurfaceEffectsTest::blurOnlyOnChange()
{
    QVERIFY(m_run.start({}, {}, {}, std::make_unique<RecordingBackend>(&m_record)));
    DesktopSurface* s = m_run.surface();
    Controller* ctl = m_run.controller.get();
    ctl->changeSettings([](Settings& settings) { settings.blur = false; });
    m_run.addFence(s->screenName(), QRect(40, 40, 300, 200));
    s->updateBlur();
    // With blur off from the start there is nothing to take back, so even an explicit update with
    // a fence present sends nothing.
    QVERIFY(m_record.blur.isEmpty());

    ctl->changeSettings([](Settings& settings) { settings.blur = true; });
    QCOMPARE(m_record.blur.size(), 1);
    QVERIFY(m_record.blur.first().on);
    FenceWidget* widget = *s->fenceWidgets().cbegin();
    QPainterPath path;
    path.addRoundedRect(QRectF(widget->geometry()), 8, 8);
    // The expected region takes the same way from rounded path to whole-pixel polygon, since the
    // rounding decides which corner pixels belong to it.
    QCOMPARE(m_record.blur.first().region,
             QRegion(path.toFillPolygon().toPolygon(), Qt::OddEvenFill));
    // The rounded corners are left out.
    QVERIFY(!m_record.blur.first().region.contains(widget->geometry().topLeft()));

    s->updateBlur();
    s->relayout();
    // Neither call changed the region, so the count stays at one.
    QCOMPARE(m_record.blur.size(), 1);

    ctl->changeSettings([](Settings& settings) { settings.blur = false; });
    QCOMPARE(m_record.blur.size(), 2);
    // Switching off is a change too: it is sent once, with an empty region.
    QVERIFY(!m_record.blur.last().on);
    QVERIFY(m_record.blur.last().region.isEmpty());
}

void SurfaceEffectsTest::inputRegion()
{
    const QRect widget(600, 0, 200, 100);
    QVERIFY(m_run.start({}, {}, std::make_unique<WidgetDesktop>(QList<QRect>{widget}),
                        std::make_unique<RecordingBackend>(&m_record)));
    DesktopSurface* s = m_run.surface();
    Controller* ctl = m_run.controller.get();
    // The desktop gives its widgets in global coordinates while input regions count from the
    // surface's corner. With the surface at (0, 30), a widget at (600, 0) would be at (600, -30).
    const QRect local = widget.translated(-s->mapToGlobal(QPoint(0, 0)));
    const QRect area(QPoint(0, 0), s->size());
    QVERIFY(!m_record.input.isEmpty());
    // The zv:: is needed: inside this method the bare name would find the test method itself.
    QCOMPARE(m_record.input.last(), zv::inputRegion(area, {local}, {}));

    // While stepping aside without a fence only one pixel takes input.
    ctl->stepAsideForNativeMenu();
    // An empty region stands for the whole surface, as the peek check below shows, so taking
    // almost no input needs a region of one pixel.
    QCOMPARE(m_record.input.last(), QRegion(0, 0, 1, 1));
    const QString id = m_run.addFence(s->screenName(), QRect(40, 40, 300, 200));
    const QRect fence = s->fenceWidgets().value(id)->geometry();
    // Still stepping aside: the fence replaces the single pixel, and the rest of the surface lets
    // clicks through.
    QCOMPARE(m_record.input.last(), QRegion(fence));

    // Peeking: the whole surface, although the desktop has widgets.
    ctl->setPeek(true);
    QCOMPARE(m_record.input.last(), QRegion());
    const qsizetype sent = m_record.input.size();
    s->updateInputMask();
    // An update with an unchanged region is not handed over again.
    QCOMPARE(m_record.input.size(), sent);
    ctl->setPeek(false);
    // Peeking only covered the step-aside state; once it ends, the fence's region must be sent
    // anew.
    QCOMPARE(m_record.input.last(), QRegion(fence));
}

QTEST_MAIN(SurfaceEffectsTest)
#include "tst_surfaceeffects.moc"
