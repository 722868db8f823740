// NativeDesktop: the base behaviour, detection and the object that stands for
// a desktop this program does not recognise.

#include "desktop/nativedesktop.h"

namespace zv {

namespace {

// A desktop that draws no icons this program knows how to switch: every
// question gets the neutral answer and nothing is ever changed.
class NoNativeDesktop final : public NativeDesktop
{
public:
    QString id() const override { return QStringLiteral("none"); }
    QString displayName() const override { return QString(); }
    int state() const override { return 0; }
};

} // namespace

NativeDesktop::~NativeDesktop() = default;

std::unique_ptr<NativeDesktop> NativeDesktop::detect()
{
    return std::make_unique<NoNativeDesktop>();
}

bool NativeDesktop::canChangeAutomatically() const
{
    return false;
}

bool NativeDesktop::hide(QJsonObject*, QString*)
{
    return false;
}

bool NativeDesktop::restore(const QJsonObject&, QString*)
{
    return false;
}

bool NativeDesktop::hiddenByZelvaneSignature() const
{
    return false;
}

QString NativeDesktop::hideInstructions() const
{
    return {};
}

QString NativeDesktop::restoreInstructions() const
{
    return {};
}

QStringList NativeDesktop::wallpapers() const
{
    return {};
}

QList<QRect> NativeDesktop::desktopWidgets() const
{
    return {};
}

Qt::Edges NativeDesktop::panelEdges(const QRect&) const
{
    return {};
}

QList<NativeDesktop::Action> NativeDesktop::desktopActions(const QRect&) const
{
    return {};
}

QList<NativeDesktop::Action> NativeDesktop::primaryActions(const QRect&) const
{
    return {};
}

bool NativeDesktop::triggerDesktopAction(const QString&, const QRect&) const
{
    return false;
}

bool NativeDesktop::hasNativeMenu() const
{
    return false;
}

bool NativeDesktop::hasWallpaperSettings() const
{
    return false;
}

bool NativeDesktop::openWallpaperSettings() const
{
    return false;
}

} // namespace zv
