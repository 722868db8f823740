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
        connect(screen, &QScreen::geometryChanged, this, [this] {
            updateSignature(nullptr);
            commit(true);
        });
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
    if (!surface || !surface->hasValidSize())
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
    updateSignature(screen);
    commit(true);
}

} // namespace zv
