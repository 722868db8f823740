// Looks of the desktop and of fences, the cell geometry that follows from
// them, icon pictures and the snapping parameters.

#include "app/controller.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QLineF>

namespace zv {

namespace {

constexpr int kSnapThreshold = 12;
constexpr double kChameleonReach = 260.0;

int labelLinesFor(std::optional<LabelMode> labels)
{
    if (labels == LabelMode::Hidden)
        return 0;
    if (labels == LabelMode::Single)
        return 1;
    return 2;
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
    Q_UNUSED(look);
    Q_UNUSED(selected);
    const QString key = QStringLiteral("%1|%2|%3|%4")
                            .arg(item.iconName.isEmpty() ? item.mimeType : item.iconName,
                                 item.path)
                            .arg(size)
                            .arg(devicePixelRatio);
    if (const auto cached = m_pixmapCache.constFind(key); cached != m_pixmapCache.constEnd())
        return *cached;
    if (m_pixmapCache.size() > 2000)
        m_pixmapCache.clear();
    const QPixmap pixmap = item.icon.pixmap(QSize(size, size), devicePixelRatio);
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
    m_tintTimer.stop();
}

} // namespace zv
