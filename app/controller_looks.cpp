// Looks of the desktop and of fences, the cell geometry that follows from
// them, icon pictures tinted and cached, the snapping parameters, and the tint
// taken from the wallpaper.

#include "app/controller.h"

#include "common/regularfile.h"
#include "desktop/nativedesktop.h"
#include "model/colors.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QFont>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineF>
#include <QtConcurrentRun>

namespace zv {

namespace {

constexpr int kSnapThreshold = 12;
constexpr double kChameleonReach = 260.0;
constexpr qsizetype kPixmapCacheBound = 2000;
// The wallpaper is analysed small: its colour does not need its detail.
const QSize kWallpaperDecodeBound(256, 256);

int labelLinesFor(std::optional<LabelMode> labels)
{
    if (labels == LabelMode::Hidden)
        return 0;
    if (labels == LabelMode::Single)
        return 1;
    return 2;
}

// Runs on a worker thread: touches nothing but the file. The wallpaper is
// named by the desktop's settings, so it may be a fifo or a device: read, it
// would hold the pool thread for ever and keep the program from quitting.
QColor tintOfWallpaper(const QString& path)
{
    QFile file;
    if (!openRegularFile(file, path, nullptr))
        return QColor();
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(size.scaled(kWallpaperDecodeBound, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
        return QColor();
    return tintFromWallpaper(dominantColor(image));
}

} // namespace

Appearance Controller::desktopLook() const
{
    Appearance look = document().settings.look;
    look.iconSize = document().settings.iconSize;
    return look;
}

Appearance Controller::fenceLook(const QString& fenceId) const
{
    const Settings& settings = document().settings;
    const Fence* fence = document().fence(fenceId);
    Appearance look = fence ? fence->look.over(settings.look) : settings.look;
    if (!look.iconSize)
        look.iconSize = settings.iconSize;
    return look;
}

CellMetrics Controller::metricsFor(const Appearance& look, bool listView) const
{
    const QFont font = QGuiApplication::font();
    if (listView)
        return CellMetrics::forList(font);
    return CellMetrics::forIconSize(look.iconSize.value_or(document().settings.iconSize), font,
                                    labelLinesFor(look.labels));
}

QString Controller::translatedSortName(SortMode mode) const
{
    switch (mode) {
    case SortMode::Manual:
        return QCoreApplication::translate("zv::Controller", "Manual");
    case SortMode::Name:
        return QCoreApplication::translate("zv::Controller", "Nombre");
    case SortMode::Type:
        return QCoreApplication::translate("zv::Controller", "Tipo");
    case SortMode::Date:
        return QCoreApplication::translate("zv::Controller", "Fecha de modificación");
    case SortMode::Size:
        return QCoreApplication::translate("zv::Controller", "Tamaño");
    case SortMode::Used:
        return QCoreApplication::translate("zv::Controller", "Veces usado");
    }
    return QString();
}

QPixmap Controller::iconPixmap(const ItemInfo& item, int size, double devicePixelRatio,
                               const Appearance& look, bool selected)
{
    QColor tint;
    if (look.tint == TintMode::Color)
        tint = look.tintColor.value_or(QColor());
    else if (look.tint == TintMode::Auto)
        tint = m_wallpaperTint; // invalid until the first wallpaper run: untinted
    const int strength = look.tintStrength.value_or(0);
    const bool tinted = tint.isValid() && strength > 0;
    const bool neon = look.neon.value_or(false);

    const PixmapKey key{item.icon.cacheKey(), size, devicePixelRatio, tinted ? tint.rgb() : 0,
                        strength, neon, selected};
    if (const auto cached = m_pixmapCache.constFind(key); cached != m_pixmapCache.constEnd())
        return *cached;

    QPixmap pixmap = item.icon.pixmap(QSize(size, size), devicePixelRatio,
                                      selected ? QIcon::Selected : QIcon::Normal, QIcon::Off);
    if (tinted && !pixmap.isNull()) {
        pixmap = QPixmap::fromImage(tintImage(pixmap.toImage(), tint, strength, neon));
        pixmap.setDevicePixelRatio(devicePixelRatio);
    }
    // Emptied whole past the bound: cheaper than keeping a use order.
    if (m_pixmapCache.size() > kPixmapCacheBound)
        m_pixmapCache.clear();
    m_pixmapCache.insert(key, pixmap);
    return pixmap;
}

double Controller::chameleonOpacity(const QPoint& globalPoint) const
{
    const Settings& settings = document().settings;
    if (!settings.chameleon)
        return 1.0;
    const double distance = QLineF(QCursor::pos(), globalPoint).length();
    const double floor = settings.chameleonMin / 100.0;
    return std::max(0.0, 1.0 - distance / kChameleonReach) * (1.0 - floor) + floor;
}

SnapParams Controller::snapParams() const
{
    const Settings& settings = document().settings;
    SnapParams params;
    params.enabled = settings.snapEnabled;
    params.spacing = settings.snapSpacingInIcons ? settings.snapSpacing * settings.iconSize
                                                 : settings.snapSpacing;
    params.toGrid = settings.snapToGrid;
    params.gridSize = settings.gridSize;
    params.threshold = kSnapThreshold;
    return params;
}

void Controller::refreshWallpaperTint()
{
    const Document& doc = document();
    bool used = doc.settings.look.tint == TintMode::Auto;
    for (const Fence& fence : doc.fences)
        used = used || fence.look.tint == TintMode::Auto;
    if (!used) {
        m_tintTimer.stop();
        return;
    }
    if (!m_tintTimer.isActive())
        m_tintTimer.start();
    const quint64 run = ++m_tintRunsStarted;
    auto* watcher = new QFutureWatcher<QColor>(this);
    connect(watcher, &QFutureWatcher<QColor>::finished, this, [this, watcher, run] {
        watcher->deleteLater();
        onWallpaperTint(watcher->result(), run);
    });
    // The desktop is asked which wallpaper it shows on the worker too: Plasma
    // asks its shell and Xfce its settings daemon, which may take seconds.
    // Without a wallpaper the run gives no colour, which changes nothing.
    watcher->setFuture(QtConcurrent::run([desktop = m_nativeDesktop, hook = m_beforeWallpaperRead] {
        const QStringList wallpapers = desktop->wallpapers();
        if (wallpapers.isEmpty())
            return QColor();
        if (hook)
            hook(wallpapers.first());
        return tintOfWallpaper(wallpapers.first());
    }));
}

void Controller::setBeforeWallpaperRead(std::function<void(const QString& path)> hook)
{
    m_beforeWallpaperRead = std::move(hook);
}

void Controller::onWallpaperTint(const QColor& tint, quint64 run)
{
    if (!tint.isValid() || run < m_tintRunTaken)
        return;
    m_tintRunTaken = run;
    if (tint == m_wallpaperTint)
        return;
    m_wallpaperTint = tint;
    m_pixmapCache.clear(); // every automatically tinted icon is drawn anew
    Q_EMIT itemsChanged();
}

} // namespace zv
