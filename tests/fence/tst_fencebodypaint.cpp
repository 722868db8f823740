// What a fence body draws around its icons, checked at chosen pixels:
// separator rows, the Farseek fence's notice before and after its list
// arrives, and the insert marker; and a screenshot of a desktop with every
// kind of fence.

#include "fence/fencefixture.h"

#include "app/iconthemes.h"
#include "farseek/wormholeservice.h"

#include <QFontMetrics>

using namespace zv;

namespace {

// The smallest rectangle around the pixels that are not fully transparent.
QRect inkOf(const QImage& image)
{
    // Starts as a null rectangle, which a union ignores, so an image without ink returns it empty.
    // Pixels at (3, 4) and (10, 6) give a rectangle at (3, 4) of 8 by 3.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

// Renders a fence body into an image and looks at single pixels or at the extent of the ink. This
// works because the body paints no background of its own: alpha 0 means that nothing was drawn
// there. The fixture must be started before a fence is added, and cleanup stops it after each test
// or data row.
class FenceBodyPaintTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { m_f.run.stop(); }
    void separators();
    void farseekNotice();
    void insertMarker_data();
    void insertMarker();
    void screenshot();

private:
    FenceFixture m_f;
};

void FenceBodyPaintTest::separators()
{
    QVERIFY(m_f.start({QStringLiteral("a")}));
    const QString text = QStringLiteral("Una separación con un texto mucho más largo que la fila");
    // A body 212 pixels wide: separator rows of 200.
    const QString id = m_f.add(QRect(40, 40, 224, 200), [&](Fence& f) {
        // A strong blue, so that the line can be recognised by its colour below.
        f.look.titleText = QColor(0, 0, 200);
        f.entries = {{FenceEntry::Separator, text}, {FenceEntry::Separator, QString()}};
    });
    FenceBody* body = m_f.widget(id)->bodyWidget();
    // The frame takes 12 of the 224 pixels and the body's margins another 12, which leaves the 200
    // for a row. The pixel positions below depend on it.
    QCOMPARE(body->width(), 212);
    const QList<FenceBody::Slot>& rows = body->slotList();
    QCOMPARE(rows.size(), 2);
    const QImage image = body->grab().toImage();
    const auto ink = [&image](int x, int y) { return image.pixelColor(x, y); };

    const QRect labelled = rows.at(0).rect;
    QCOMPARE(labelled.width(), 200);
    const QFontMetrics fm = body->fontMetrics();
    // The label is cut to half the row, 100 pixels, and followed by a gap of 8, so the line starts
    // at 108 at the latest.
    const int t = fm.horizontalAdvance(fm.elidedText(text, Qt::ElideRight, 100)) + 8;
    QVERIFY(t <= 108);
    // The bottom of a QRect is its last pixel row: a row 24 high from 6 ends at 29, and its middle
    // is 17.
    const int mid = (labelled.top() + labelled.bottom()) / 2;
    // The line starts 8 pixels after the label and reaches the row's end.
    QCOMPARE(ink(labelled.left() + t - 3, mid).alpha(), 0);
    QVERIFY(ink(labelled.left() + t + 1, mid).alpha() > 0);
    QVERIFY(ink(labelled.right(), mid).alpha() > 0);
    // The bounds are loose because the line may be blended with transparency.
    QVERIFY(ink(labelled.right(), mid).blue() > 150 && ink(labelled.right(), mid).red() < 50);
    // Two pixels higher nothing is drawn, so the line is thin and not a filled band.
    QCOMPARE(ink(labelled.right(), mid - 2).alpha(), 0);

    const QRect bare = rows.at(1).rect;
    const int bareMid = (bare.top() + bare.bottom()) / 2;
    // Without a text there is no gap, and the line runs from the first pixel of the row to the
    // last.
    QVERIFY(ink(bare.left(), bareMid).alpha() > 0);
    QVERIFY(ink(bare.center().x(), bareMid).alpha() > 0);
    QVERIFY(ink(bare.right(), bareMid).alpha() > 0);
}

void FenceBodyPaintTest::farseekNotice()
{
    QVERIFY(m_f.start());
    const QString id = m_f.add(QRect(40, 40, 180, 300), [](Fence& f) {
        f.wormhole.valid = true;
        f.wormhole.categories = {QStringLiteral("document")};
    });
    FenceBody* body = m_f.widget(id)->bodyWidget();
    // The first notice is shown only until a result is delivered, so the image must be taken
    // before the refresh.
    QVERIFY(!m_f.ctl()->wormholeService()->isDelivered(id));
    const QRect searching = inkOf(body->grab().toImage());
    const int line = body->fontMetrics().height();
    QVERIFY(!searching.isEmpty());
    QVERIFY(searching.height() <= line + 2);
    // Centred both ways.
    QVERIFY(std::abs(searching.center().y() - body->height() / 2) <= 2);
    QVERIFY(std::abs(searching.center().x() - body->width() / 2) <= 2);

    m_f.ctl()->refreshWormholes();
    // Waiting this way keeps the event loop running, which the delivery needs. The long limit
    // leaves time for a slow search.
    QVERIFY(QTest::qWaitFor([&] { return m_f.ctl()->wormholeService()->isDelivered(id); }, 60000));
    // The second notice belongs to an empty result, so a found document would make the image
    // meaningless.
    QVERIFY(body->visibleItems().isEmpty());
    // The longer notice wraps inside the narrow fence.
    const QRect none = inkOf(body->grab().toImage());
    // Ink taller than two line heights needs at least three lines, and it must keep 12 pixels
    // clear on both sides.
    QVERIFY(none.height() > 2 * line);
    QVERIFY(none.left() >= 12 && none.right() < body->width() - 12);
}

void FenceBodyPaintTest::insertMarker_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("overSeparator");
    QTest::newRow("after the last icon") << false << false;
    QTest::newRow("after the last row") << true << false;
    QTest::newRow("above a separator") << false << true;
}

void FenceBodyPaintTest::insertMarker()
{
    QFETCH(bool, list);
    QFETCH(bool, overSeparator);
    QVERIFY(m_f.start({"a", "b", "c"}));
    const QString id = m_f.add(QRect(40, 40, 400, 400), [&](Fence& f) {
        f.listView = list;
        f.entries = {{FenceEntry::File, QStringLiteral("a")},
                     {FenceEntry::Separator, QStringLiteral("S")},
                     {FenceEntry::File, QStringLiteral("b")},
                     {FenceEntry::File, QStringLiteral("c")}};
    });
    FenceBody* body = m_f.widget(id)->bodyWidget();
    const QColor highlight = body->palette().color(QPalette::Highlight);
    const QRect last = body->itemRect(QStringLiteral("c"));
    const QRect separator = body->slotList().at(1).rect;
    QPoint over = QPoint(last.right() - 2, last.center().y());
    // The marker for the end is drawn outside the last item: below it in a list, to its right
    // among icons.
    QPoint mark = list ? QPoint(last.center().x(), last.bottom() + 1)
                       : QPoint(last.right() + 2, last.center().y());
    // c is entry 3, so its far half gives 4, the position after all entries.
    int index = 4;
    if (overSeparator) {
        // Three pixels below its top is the upper half of the separator, so the position is its
        // own index. The marker then lies along the row's top edge.
        over = QPoint(separator.center().x(), separator.top() + 3);
        mark = QPoint(separator.center().x() + 30, separator.top());
        index = 1;
    }
    QCOMPARE(body->insertIndexAt(over), index);
    // The pixel must not have the highlight colour beforehand, or the comparison during the hover
    // would prove nothing.
    QVERIFY(body->grab().toImage().pixelColor(mark).rgb() != highlight.rgb());
    body->dragHover(over, true);
    QCOMPARE(body->insertMarker(), index);
    QCOMPARE(body->grab().toImage().pixelColor(mark).rgb(), highlight.rgb());
    body->dragHover(over, false);
    // Leaving takes the marker away again; -1 stands for none.
    QCOMPARE(body->insertMarker(), -1);
}

void FenceBodyPaintTest::screenshot()
{
    const QStringList files{"notas.txt", "plan.odt", "foto.png", "guion.md", "cuentas.ods",
                            "musica.ogg", "copia.zip", "tarea.sh"};
    // The icon themes of a start-up.
    iconthemes::setup();
    QVERIFY(m_f.start(files));
    QTemporaryDir portal;
    QVERIFY(QDir(portal.path()).mkpath(QStringLiteral("proyectos/2024")));
    for (const char* name : {"informe.pdf", "datos.csv", "esquema.svg"}) {
        // Opening for writing creates an empty file, which is enough for a listing. It closes at
        // the end of each pass.
        QFile file(portal.filePath(QStringLiteral("proyectos/2024/") + QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    m_f.add(QRect(20, 20, 330, 260), [&](Fence& f) {
        f.entries = {{FenceEntry::File, files.at(0)}, {FenceEntry::File, files.at(1)},
                     {FenceEntry::File, files.at(2)}, {FenceEntry::Separator, QStringLiteral("Trabajo")},
                     {FenceEntry::File, files.at(3)}, {FenceEntry::File, files.at(4)}};
    }, QStringLiteral("Documentos"));
    const QString host = m_f.add(QRect(380, 20, 300, 200), [&](Fence& f) {
        f.entries = {{FenceEntry::File, files.at(5)}};
        f.look.titleBackground = QColor(40, 90, 160);
    }, QStringLiteral("Música"));
    const QString tab = m_f.add(QRect(20, 420, 200, 200), [&](Fence& f) {
        f.entries = {{FenceEntry::File, files.at(6)}};
        f.look.titleBackground = QColor(160, 70, 40);
    }, QStringLiteral("Archivos"));
    QVERIFY(m_f.ctl()->stackFence(tab, host));
    // The host is made the active tab, so the picture shows its items and the other fence as a tab
    // only.
    m_f.ctl()->setActiveTab(host, host);
    m_f.add(QRect(380, 250, 300, 200), [&](Fence& f) {
        f.entries = {{FenceEntry::File, files.at(7)}};
        f.rolledUp = true;
    }, QStringLiteral("Enrollado"));
    const QString portalFence = m_f.add(QRect(20, 310, 330, 220), [&](Fence& f) {
        f.portalPath = portal.path();
        // The portal opens two levels down, where the three files are.
        f.portalSub = QStringLiteral("proyectos/2024");
    }, QStringLiteral("Portal"));
    m_f.add(QRect(710, 20, 280, 220), [](Fence& f) {
        f.wormhole.valid = true;
        f.wormhole.categories = {QStringLiteral("video")};
    }, QStringLiteral("Vídeos"));
    FenceBody* portalBody = m_f.widget(portalFence)->bodyWidget();
    // The picture is taken only after the portal has listed its files; otherwise it would show an
    // empty fence.
    QVERIFY(QTest::qWaitFor([portalBody] { return portalBody->visibleItems().size() == 3; }, 10000));

    // The stacked fence's own widget goes once the event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_f.widget(tab));

    const QString folder = QStringLiteral(ZV_BINARY_DIR "/screenshots");
    QVERIFY(QDir().mkpath(folder));
    // The picture is saved for viewing and not compared, so the test fails only if it cannot be
    // written.
    QVERIFY(m_f.surface()->grab().save(folder + QStringLiteral("/fence_desktop.png")));
}

QTEST_MAIN(FenceBodyPaintTest)
#include "tst_fencebodypaint.moc"
