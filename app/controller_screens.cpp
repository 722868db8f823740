// Screens: the signature of the present combination of screens, the layout
// that goes with it, and one desktop surface per screen.

#include "app/controller.h"

#include "desktop/nativedesktop.h"
#include "model/signatures.h"
#include "view/desktopsurface.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace zv {

namespace {

// A screen's new resolution and its surface's new size arrive one after the
// other, sometimes in more than one step: a window manager publishes the new
// work area only after the mode change, and the surface follows it. The
// surface's size counts once both stayed as they are for this long.
constexpr int kScreensQuietMs = 500;
// A surface that nothing resizes after the change is taken as it is after this
// long, so that new icons get places again.
constexpr qint64 kScreenChangeLimitMs = 5000;

} // namespace

QString Controller::computeSignature(const QScreen* exclude) const
{
    QStringList parts;
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (screen == exclude)
            continue;
        const QRect geometry = screen->geometry();
        parts.append(QStringLiteral("%1:%2x%3")
                         .arg(screen->name())
                         .arg(geometry.width())
                         .arg(geometry.height()));
    }
    std::sort(parts.begin(), parts.end());
    return parts.join(u'|');
}

void Controller::updateSignature(const QScreen* exclude)
{
    const QString next = computeSignature(exclude);
    if (next == m_signature)
        return;
    Document& doc = editableDocument();
    // Starting on the screens of last time changes nothing that is stored.
    bool changed = doc.lastSignature != next;
    if (!doc.layouts.contains(next)) {
        const QString matched = matchSignature(next, doc.layouts.keys());
        if (!matched.isEmpty()) {
            doc.layouts.insert(next, remapLayout(doc.layouts.value(matched), matched, next));
        } else if (doc.layouts.contains(doc.lastSignature)) {
            doc.layouts.insert(next, scaleLayout(doc.layouts.value(doc.lastSignature),
                                                 doc.lastSignature, next));
        }
        changed = true;
    }
    doc.lastSignature = next;
    m_signature = next;
    if (changed)
        m_store->scheduleSave();
}

void Controller::rebuildSurfaces()
{
    const auto screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        const QString name = screen->name();
        if (m_surfacesByScreen.contains(name))
            continue;
        auto* surface = new DesktopSurface(this, screen);
        m_surfacesByScreen.insert(name, surface);
        connect(screen, &QScreen::geometryChanged, this,
                [this, screen] { onScreenGeometryChanged(screen); });
        placeSurface(surface, screen);
        if (!m_backend->compositorSizesSurface()) {
            ShellBackend* backend = m_backend.get();
            connect(screen, &QScreen::availableGeometryChanged, surface,
                    [backend, surface, screen] { backend->place(surface, screen); });
        }
    }
}

void Controller::placeSurface(DesktopSurface* surface, QScreen* screen)
{
    m_backend->prepare(surface, screen);
    surface->show();
    m_backend->afterShow(surface, screen);
}

QList<DesktopSurface*> Controller::surfaces() const
{
    return m_surfacesByScreen.values();
}

DesktopSurface* Controller::surfaceFor(const QString& screenName) const
{
    return m_surfacesByScreen.value(screenName);
}

QString Controller::primaryScreenName() const
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->name() : QString();
}

bool Controller::signatureHasScreen(const QString& screenName) const
{
    return screenInSignature(m_signature, screenName);
}

bool Controller::screenInSignature(const QString& signature, const QString& screenName)
{
    // A screen name may itself hold colons: the size follows the last one.
    const auto parts = QStringView(signature).split(u'|', Qt::SkipEmptyParts);
    for (const QStringView part : parts) {
        const qsizetype colon = part.lastIndexOf(u':');
        const QStringView name = colon < 0 ? part : part.left(colon);
        if (name == screenName)
            return true;
    }
    return false;
}

QPoint Controller::surfaceOrigin(const DesktopSurface* surface) const
{
    const QScreen* screen = surface ? surface->screen() : nullptr;
    if (!screen)
        return QPoint(0, 0);
    if (!m_backend->compositorSizesSurface())
        return surface->mapToGlobal(QPoint(0, 0));
    const QRect geometry = screen->geometry();
    const auto edges = m_panelEdges.constFind(surface->screenName());
    if (edges == m_panelEdges.constEnd())
        return geometry.topLeft();
    const int x = edges->testFlag(Qt::LeftEdge) ? geometry.right() - surface->width() + 1
                                                : geometry.left();
    const int y = edges->testFlag(Qt::TopEdge) ? geometry.bottom() - surface->height() + 1
                                               : geometry.top();
    return QPoint(x, y);
}

void Controller::surfaceResized(DesktopSurface* surface)
{
    if (!surface)
        return;
    const QString name = surface->screenName();
    const QSize last = m_surfaceSizes.value(name);
    const QSize size = surface->size();
    m_surfaceSizes.insert(name, size);
    // A compositor or window manager may shrink the surface to a screen's new
    // resolution before the screen's own change reaches this program: the
    // layout still in force is not the smaller surface's.
    if (last.isValid() && (size.width() < last.width() || size.height() < last.height()))
        beginScreenChange(name, QSize());
    if (m_changingScreens.contains(name)) {
        m_screensQuietTimer.start(kScreensQuietMs);
        return;
    }
    if (!surface->hasValidSize())
        return;
    placeUnplacedItems();
    Q_EMIT layoutChanged();
}

void Controller::setSurfacesSuspended(bool suspended)
{
    const auto all = surfaces();
    for (DesktopSurface* surface : all) {
        if (suspended) {
            surface->hide();
            continue;
        }
        // A surface whose screen has gone is on its way out; the backends
        // place a surface on a screen and have nothing to place it on.
        if (!surface->isVisible() && surface->screen())
            placeSurface(surface, surface->screen());
    }
}

void Controller::onScreenAdded(QScreen* screen)
{
    Q_UNUSED(screen);
    const Settings& settings = document().settings;
    if (!settings.nativeIconsBackup.isEmpty() && m_nativeDesktop->canChangeAutomatically()) {
        QTimer::singleShot(1500, this, [this] {
            if (m_nativeDesktop->state() != 1)
                return;
            QJsonObject backup = document().settings.nativeIconsBackup;
            QString error;
            if (m_nativeDesktop->hide(&backup, &error))
                changeSettings([&backup](Settings& s) { s.nativeIconsBackup = backup; });
        });
    }
    updateSignature(nullptr);
    rebuildSurfaces();
    commit(true);
}

void Controller::onScreenRemoved(QScreen* screen)
{
    if (DesktopSurface* surface = m_surfacesByScreen.take(screen->name())) {
        // The backend counts the surfaces that are up; this one comes down.
        if (m_peekOn)
            m_backend->setPeek(surface, false);
        disconnect(this, nullptr, surface, nullptr);
        surface->hide();
        surface->deleteLater();
    }
    m_changingScreens.remove(screen->name());
    m_surfaceSizes.remove(screen->name());
    updateSignature(screen);
    commit(true);
}

// The signature switches at once, but the surface may still have the size of
// the old resolution, or already the new one while the old signature was in
// force: placing in between would clamp one layout to the other's size and
// rewrite the user's arrangement. So placement waits until the two agree.
void Controller::onScreenGeometryChanged(QScreen* screen)
{
    const QString before = m_signature;
    updateSignature(nullptr);
    if (const DesktopSurface* surface = m_surfacesByScreen.value(screen->name());
        surface && m_signature != before)
        beginScreenChange(screen->name(), surface->size());
    commit(true);
}

void Controller::beginScreenChange(const QString& screenName, const QSize& sizeBefore)
{
    if (!m_changingScreens.contains(screenName))
        m_changingScreens.insert(screenName, sizeBefore);
    m_screenChangeClock.start();
    m_screensQuietTimer.start(kScreensQuietMs);
}

void Controller::onScreensQuiet()
{
    const bool overdue = m_screenChangeClock.hasExpired(kScreenChangeLimitMs);
    for (auto it = m_changingScreens.begin(); it != m_changingScreens.end();) {
        const DesktopSurface* surface = m_surfacesByScreen.value(it.key());
        const QScreen* screen = surface ? surface->screen() : nullptr;
        bool followed = true;
        if (screen && !overdue) {
            const QSize size = surface->size();
            const QSize screenSize = screen->geometry().size();
            // Larger than its screen, it still has the old resolution's size; the
            // same size as before the screen changed is only the new one when
            // the screen's free area says so.
            followed = size.width() <= screenSize.width() && size.height() <= screenSize.height()
                       && (size != it.value() || size == screen->availableGeometry().size());
        }
        it = followed ? m_changingScreens.erase(it) : std::next(it);
    }
    if (!m_changingScreens.isEmpty()) {
        m_screensQuietTimer.start(kScreensQuietMs);
        return;
    }
    placeUnplacedItems();
    Q_EMIT layoutChanged();
}

} // namespace zv
