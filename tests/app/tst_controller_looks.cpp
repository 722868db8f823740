// Icon pictures from the controller: selected and tinted pictures, their cache,
// and the tint taken from the wallpaper in the background.

#include "support/app_runningcontroller.h"

#include "model/colors.h"

#include <QElapsedTimer>
#include <QImageWriter>
#include <QMutex>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <atomic>

#include <sys/stat.h>

using namespace zv;

namespace {

// A desktop whose wallpaper the test chooses; it is asked on the runs' worker
// threads, and may take its time to answer. It counts how often it is asked.
class WallpaperDesktop : public NativeDesktop
{
public:
    QString id() const override { return QStringLiteral("test"); }
    QString displayName() const override { return QStringLiteral("Test"); }
    int state() const override { return 0; }
    QStringList wallpapers() const override
    {
        ++asked;
        QThread::msleep(answerMs);
        const QString path = paper();
        return path.isEmpty() ? QStringList() : QStringList{path};
    }

    QString paper() const
    {
        QMutexLocker lock(&m_mutex);
        return m_paper;
    }
    void setPaper(const QString& path)
    {
        QMutexLocker lock(&m_mutex);
        m_paper = path;
    }

    mutable std::atomic<int> asked = 0;
    std::atomic<int> answerMs = 0;

private:
    mutable QMutex m_mutex;
    QString m_paper;
};

QImage filled(const QColor& color)
{
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

QRgb centre(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

Appearance tinted(TintMode mode, std::optional<QColor> color, std::optional<int> strength)
{
    Appearance look;
    look.tint = mode;
    look.tintColor = color;
    look.tintStrength = strength;
    return look;
}

} // namespace

class ControllerLooksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_run.stop(); }
    void pictureByLook_data();
    void pictureByLook();
    void cacheIsBounded();
    void autoTintOnlyWhenUsed_data();
    void autoTintOnlyWhenUsed();
    void wallpaperTint();
    void unreadableWallpaperKeepsTint_data();
    void unreadableWallpaperKeepsTint();
    void olderRunNeverOverwrites();
    void slowDesktopIsAskedAway();

private:
    bool start(const std::function<void(Document&)>& prepare = {})
    {
        auto desktop = std::make_unique<WallpaperDesktop>();
        m_desktop = desktop.get(); // without a wallpaper until the test gives one
        return m_run.start({}, prepare, std::move(desktop));
    }
    QPixmap picture(const Appearance& look, bool selected = false)
    {
        return m_run.controller->iconPixmap(m_item, 16, 1.0, look, selected);
    }
    static void finishRuns()
    {
        // The runs' results are posted to the GUI thread once they end.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
    }

    RunningController m_run;
    WallpaperDesktop* m_desktop = nullptr;
    QTemporaryDir m_dir;
    QString m_blue;
    QString m_red;
    ItemInfo m_item;
};

void ControllerLooksTest::init()
{
    m_blue = m_dir.filePath(QStringLiteral("azul.png"));
    m_red = m_dir.filePath(QStringLiteral("rojo.jpg")); // a PNG in spite of its name
    QVERIFY(filled(QColor(20, 40, 220)).save(m_blue, "PNG"));
    QVERIFY(filled(QColor(220, 30, 30)).save(m_red, "PNG"));
    QIcon icon;
    QPixmap red(16, 16);
    red.fill(QColor(200, 0, 0));
    QPixmap blue(16, 16);
    blue.fill(QColor(0, 0, 200));
    icon.addPixmap(red, QIcon::Normal);
    icon.addPixmap(blue, QIcon::Selected);
    m_item = ItemInfo();
    m_item.icon = icon;
}

void ControllerLooksTest::pictureByLook_data()
{
    QTest::addColumn<Appearance>("look");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("tintedPicture");
    const QColor green(0, 200, 0);
    QTest::newRow("plain") << Appearance() << false << false;
    QTest::newRow("selected") << Appearance() << true << false;
    QTest::newRow("colour tint") << tinted(TintMode::Color, green, 80) << false << true;
    QTest::newRow("colour tint, selected") << tinted(TintMode::Color, green, 80) << true << true;
    QTest::newRow("no tint colour") << tinted(TintMode::Color, std::nullopt, 80) << false << false;
    QTest::newRow("strength 0") << tinted(TintMode::Color, green, 0) << false << false;
    QTest::newRow("no strength") << tinted(TintMode::Color, green, std::nullopt) << false << false;
    QTest::newRow("tint off") << tinted(TintMode::Off, green, 80) << false << false;
    QTest::newRow("auto before any wallpaper")
        << tinted(TintMode::Auto, std::nullopt, 80) << false << false;
}

void ControllerLooksTest::pictureByLook()
{
    QFETCH(Appearance, look);
    QFETCH(bool, selected);
    QFETCH(bool, tintedPicture);
    QVERIFY(start());
    // Every look is asked for after the plain one, which must not answer for it.
    const QPixmap plain = picture(Appearance());
    const QPixmap asked = picture(look, selected);
    const QImage base = m_item.icon.pixmap(16, selected ? QIcon::Selected : QIcon::Normal).toImage();
    const QImage expected = tintedPicture ? tintImage(base, *look.tintColor, *look.tintStrength, false)
                                          : base;
    QCOMPARE(centre(asked), expected.pixel(8, 8));
    QCOMPARE(asked.devicePixelRatio(), 1.0);
    QCOMPARE(centre(plain), QColor(200, 0, 0).rgb());
    // Asked again, the same picture comes from the cache.
    QCOMPARE(picture(look, selected).cacheKey(), asked.cacheKey());
}

void ControllerLooksTest::cacheIsBounded()
{
    QVERIFY(start());
    // A tinted picture is made anew each time it is not found in the cache.
    const Appearance look = tinted(TintMode::Color, QColor(0, 200, 0), 50);
    const QPixmap first = picture(look);
    QList<QIcon> icons; // each its own cache key
    for (int i = 0; i < 2000; ++i) {
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::white);
        icons.append(QIcon(pixmap));
        ItemInfo item;
        item.icon = icons.last();
        m_run.controller->iconPixmap(item, 4, 1.0, Appearance(), false);
    }
    QCOMPARE(picture(look).cacheKey(), first.cacheKey()); // 2001 pictures kept
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::black);
    ItemInfo last;
    last.icon = QIcon(pixmap);
    const QPixmap newest = m_run.controller->iconPixmap(last, 4, 1.0, look, false);
    // The 2002nd emptied the cache and is the one picture in it.
    QCOMPARE(m_run.controller->iconPixmap(last, 4, 1.0, look, false).cacheKey(), newest.cacheKey());
    QVERIFY(picture(look).cacheKey() != first.cacheKey());
}

void ControllerLooksTest::autoTintOnlyWhenUsed_data()
{
    QTest::addColumn<bool>("general");
    QTest::addColumn<bool>("fence");
    QTest::addColumn<bool>("read");
    QTest::newRow("nowhere") << false << false << false;
    QTest::newRow("general look") << true << false << true;
    QTest::newRow("one fence's look") << false << true << true;
}

void ControllerLooksTest::autoTintOnlyWhenUsed()
{
    QFETCH(bool, general);
    QFETCH(bool, fence);
    QFETCH(bool, read);
    QVERIFY(start([&](Document& d) {
        if (general)
            d.settings.look.tint = TintMode::Auto;
        if (fence)
            d.addFence(QStringLiteral("F"))->look.tint = TintMode::Auto;
    }));
    finishRuns();
    QCOMPARE(m_desktop->asked > 0, read);
}

void ControllerLooksTest::wallpaperTint()
{
    QVERIFY(start([](Document& d) { d.settings.look.tint = TintMode::Auto; }));
    const Appearance look = tinted(TintMode::Auto, std::nullopt, 100);
    const QPixmap before = picture(look);
    QSignalSpy items(m_run.controller.get(), &Controller::itemsChanged);
    m_desktop->setPaper(m_blue);
    m_run.controller->refreshWallpaperTint();
    finishRuns();
    QCOMPARE(items.size(), 1);
    const QColor blueTint = tintFromWallpaper(dominantColor(filled(QColor(20, 40, 220))));
    const QPixmap blue = picture(look);
    QCOMPARE(centre(blue), tintImage(before.toImage(), blueTint, 100, false).pixel(8, 8));

    // The same tint again keeps every picture.
    m_run.controller->refreshWallpaperTint();
    finishRuns();
    QCOMPARE(items.size(), 1);
    QCOMPARE(picture(look).cacheKey(), blue.cacheKey());

    // A new wallpaper, read by its contents whatever its name.
    m_desktop->setPaper(m_red);
    m_run.controller->refreshWallpaperTint();
    finishRuns();
    QCOMPARE(items.size(), 2);
    QVERIFY(centre(picture(look)) != centre(blue));
}

void ControllerLooksTest::unreadableWallpaperKeepsTint_data()
{
    QTest::addColumn<QByteArray>("contents"); // null: no file at all
    QTest::addColumn<bool>("pipe");
    QTest::newRow("absent") << QByteArray() << false;
    QTest::newRow("not an image") << QByteArray("no es una imagen\n") << false;
    // Read, a pipe without a writer would hold the worker for ever.
    QTest::newRow("named pipe") << QByteArray() << true;
}

void ControllerLooksTest::unreadableWallpaperKeepsTint()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, pipe);
    const QString path = m_dir.filePath(QStringLiteral("fondo.png"));
    QFile::remove(path);
    if (pipe) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (!contents.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QVERIFY(start([](Document& d) { d.settings.look.tint = TintMode::Auto; }));
    const Appearance look = tinted(TintMode::Auto, std::nullopt, 100);
    QSignalSpy items(m_run.controller.get(), &Controller::itemsChanged);
    m_desktop->setPaper(m_blue);
    m_run.controller->refreshWallpaperTint();
    finishRuns();
    QCOMPARE(items.size(), 1);
    const QPixmap blue = picture(look);

    m_desktop->setPaper(path);
    m_run.controller->refreshWallpaperTint();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(items.size(), 1);
    QCOMPARE(picture(look).cacheKey(), blue.cacheKey());
}

void ControllerLooksTest::olderRunNeverOverwrites()
{
    QVERIFY(start([](Document& d) { d.settings.look.tint = TintMode::Auto; }));
    QSignalSpy items(m_run.controller.get(), &Controller::itemsChanged);
    const Appearance look = tinted(TintMode::Auto, std::nullopt, 100);
    m_desktop->setPaper(m_red);
    m_run.controller->refreshWallpaperTint();
    finishRuns();
    QCOMPARE(items.size(), 1);

    // The older run is held before it reads the red wallpaper until the newer
    // one, on the blue wallpaper, has ended.
    QSemaphore reached;
    QSemaphore release;
    // The newer run needs a thread of its own while the older one is held.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(std::max(2, pool->maxThreadCount()));
    m_run.controller->setBeforeWallpaperRead([&](const QString& path) {
        if (path == m_red) {
            reached.release();
            release.acquire();
        }
    });
    const auto letGo = qScopeGuard([&] {
        release.release();
        m_run.controller->setBeforeWallpaperRead({});
    });
    m_run.controller->refreshWallpaperTint();
    QVERIFY(reached.tryAcquire(1, 60000));
    m_desktop->setPaper(m_blue);
    m_run.controller->refreshWallpaperTint();
    QTRY_COMPARE(items.size(), 2);
    const QPixmap blue = picture(look);

    release.release();
    finishRuns();
    QCOMPARE(items.size(), 2);
    QCOMPARE(picture(look).cacheKey(), blue.cacheKey());
}

// Asking the desktop for its wallpaper may take seconds (Plasma asks its
// shell): the GUI thread does not wait for the answer.
void ControllerLooksTest::slowDesktopIsAskedAway()
{
    QVERIFY(start([](Document& d) { d.settings.look.tint = TintMode::Auto; }));
    finishRuns();
    QSignalSpy items(m_run.controller.get(), &Controller::itemsChanged);
    m_desktop->answerMs = 3000;
    m_desktop->setPaper(m_blue);
    QElapsedTimer asked;
    asked.start();
    m_run.controller->refreshWallpaperTint();
    QVERIFY2(asked.elapsed() < 2000, qPrintable(QString::number(asked.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(items.size(), 1, 60000);
}

QTEST_MAIN(ControllerLooksTest)
#include "tst_controller_looks.moc"
