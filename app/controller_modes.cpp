// The run-time modes of the desktop: quick-hide (by hand and when idle), peek
// and its global shortcut, pages, stepping aside for the desktop's own menu,
// and the desktop's own icons and widgets.

#include "app/controller.h"

#include "common/helpcontext.h"
#include "common/identity.h"
#include "common/messages.h"
#include "desktop/nativedesktop.h"
#include "model/paths.h"
#include "view/desktopsurface.h"

#include <KGlobalAccel>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>

namespace zv {

namespace {

// Set to true just before a portal bind and removed when the portal reports a failure. A bind that
// does not come from the settings goes ahead only while it is true.
const auto kPeekPortalBoundKey = QStringLiteral("peekPortalBound");

// The texts of these free functions share one context with the catalogues.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(zv::Controller)
};

QString peekDescription()
{
    return Tr::tr("Vista rápida: traer los cercos al frente");
}

// Past this many milliseconds without a reply the ping ends as an error, and nothing is
// registered.
constexpr int kKdeAnswerMs = 2000;

} // namespace

// Flips the flag and announces it; what is hidden is worked out on demand by hiddenByQuickHide and
// itemHiddenByQuickHide. It leaves m_autoHidden alone, so onIdle has to set that itself.
void Controller::toggleQuickHide()
{
    m_quickHidden = !m_quickHidden;
    if (m_hideAction) {
        m_hideAction->setText(m_quickHidden ? Tr::tr("Mostrar cercos e íconos")
                                            : Tr::tr("Ocultar cercos e íconos"));
    }
    Q_EMIT quickHideChanged(m_quickHidden);
}

// An id with no fence in the document counts as not hidden.
bool Controller::hiddenByQuickHide(const QString& fenceId) const
{
    if (!m_quickHidden)
        return false;
    const Fence* fence = document().fence(fenceId);
    return fence && !fence->excludeFromHide;
}

bool Controller::itemHiddenByQuickHide(const QString& name) const
{
    if (!m_quickHidden || document().settings.quickHideOnlyFences)
        return false;
    return !document().hideExcluded.contains(name);
}

void Controller::applyAutoHide()
{
    m_idleWatcher.setTimeout(IdleWatcher::supported() ? document().settings.autoHideMinutes : 0);
}

void Controller::onIdle()
{
    // Already hidden by hand: m_autoHidden stays unset, so onResumed does not bring back what the
    // user chose to hide.
    if (m_quickHidden)
        return;
    m_autoHidden = true;
    toggleQuickHide();
}

void Controller::onResumed()
{
    // Both flags are needed: if the fences were shown by hand after the idle hide, m_quickHidden
    // is false and a toggle here would hide them again.
    if (m_autoHidden && m_quickHidden && document().settings.autoHideShowOnReturn)
        toggleQuickHide();
    // Cleared even when the settings keep things hidden, so a later return does not undo a hide
    // made by hand in between.
    m_autoHidden = false;
}

void Controller::setPeek(bool on)
{
    if (on == m_peekOn)
        return;
    m_peekOn = on;
    // Hidden fences could not be seen in front, so quick-hide ends first. Leaving peek does not
    // hide them again.
    if (on && m_quickHidden)
        toggleQuickHide();
    const auto all = surfaces();
    for (DesktopSurface* surface : all)
        m_backend->setPeek(surface, on);
    Q_EMIT peekChanged(on);
}

void Controller::togglePeek()
{
    setPeek(!m_peekOn);
}

bool Controller::nativePeekShortcut()
{
    // The variable can hold several names separated by colons, so it is searched for KDE rather
    // than compared whole.
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(u"KDE", Qt::CaseInsensitive);
}

void Controller::bindPeekShortcut(bool fromSettings)
{
    const QString keys = document().settings.peekShortcut;
    if (keys.isEmpty())
        return;
    if (nativePeekShortcut()) {
        registerPeekWhenKdeAnswers();
        return;
    }
    if (!GlobalShortcuts::available())
        return;
    QSettings state(paths::stateFile(), QSettings::IniFormat);
    if (!fromSettings && !state.value(kPeekPortalBoundKey).toBool())
        return;
    state.setValue(kPeekPortalBoundKey, true);
    // A refusal arrives later through onPortalShortcutFailed, which needs to know whether the user
    // is waiting in the settings or this was a silent rebind.
    m_peekBindFromSettings = fromSettings;
    m_globalShortcuts.bind(keys, peekDescription());
}

// KGlobalAccel waits up to 25 s for each answer of KDE's global shortcut
// service, on the GUI thread, while the settings window or the start waits
// with it: the service is asked first, without waiting. A question still
// open is dropped for the new one, so that only one answer registers, and
// the shortcut chosen last.
void Controller::registerPeekWhenKdeAnswers()
{
    // Deleting the watcher also drops its connection, so a late answer to the old question cannot
    // reach the lambda below.
    delete m_kdeQuestion;
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.kglobalaccel"), QStringLiteral("/kglobalaccel"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    m_kdeQuestion =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(ping, kKdeAnswerMs), this);
    connect(m_kdeQuestion, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* answer) {
        answer->deleteLater();
        m_kdeQuestion = nullptr;
        if (answer->isError()) {
            // Kept in the settings: bound at the next change or start.
            qWarning("%s: el servicio de atajos globales de KDE no responde; la Vista rápida queda "
                     "sin atajo por ahora",
                     identity::kAppName.data());
            return;
        }
        registerPeekWithKde();
    });
}

void Controller::registerPeekWithKde()
{
    // Read again here, because the shortcut may have been changed or emptied while the ping was
    // under way.
    const QString keys = document().settings.peekShortcut;
    if (keys.isEmpty())
        return;
    // The action and its connection are made once and later calls change only the keys. A second
    // connection would run togglePeek twice per press, which cancels itself out.
    if (!m_peekAction) {
        m_peekAction = new QAction(peekDescription(), this);
        m_peekAction->setObjectName(QStringLiteral("peek"));
        m_peekAction->setProperty("componentDisplayName", QString(identity::kProductName));
        connect(KGlobalAccel::self(), &KGlobalAccel::globalShortcutActiveChanged, this,
                [this](QAction* action, bool active) {
                    // KGlobalAccel::self() is shared and reports other actions too.
                    if (action != m_peekAction)
                        return;
                    const bool hold = document().settings.peekHold;
                    // With peekHold, pressing turns peek on and releasing turns it off; without
                    // it, a press flips peek and the release does nothing.
                    if (active)
                        hold ? setPeek(true) : togglePeek();
                    else if (hold)
                        setPeek(false);
                });
    }
    const QList<QKeySequence> sequence{QKeySequence(keys, QKeySequence::NativeText)};
    // NoAutoloading makes these keys replace the ones KDE has saved for the action; otherwise the
    // saved ones would win over a new choice in the settings.
    KGlobalAccel::self()->setDefaultShortcut(m_peekAction, sequence, KGlobalAccel::NoAutoloading);
    KGlobalAccel::self()->setShortcut(m_peekAction, sequence, KGlobalAccel::NoAutoloading);
}

void Controller::onPortalShortcutFailed(const QString& message)
{
    qWarning("%s: atajo por el portal: %s", identity::kAppName.data(), qPrintable(message));
    QSettings(paths::stateFile(), QSettings::IniFormat).remove(kPeekPortalBoundKey);
    if (!m_peekBindFromSettings)
        return;
    // Reset before the dialog opens: exec() keeps handling events, and another failure arriving
    // meanwhile would open a second box.
    m_peekBindFromSettings = false;
    helpctx::Guard guard("ocultado-atajo-escritorio");
    QMessageBox box(QMessageBox::Information, QString(identity::kProductName),
                    Tr::tr("Este escritorio no ofrece atajos globales a las aplicaciones. Asigne, en su "
                       "configuración de teclado, un atajo al comando «%1 --peek».")
                        .arg(QString(identity::kAppName)),
                    QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(Messages::okText());
    Messages::keepVisible(&box);
    box.exec();
}

int Controller::pageCount() const
{
    const Settings& settings = document().settings;
    return settings.pagesEnabled ? settings.pageCount : 1;
}

void Controller::setPage(int page)
{
    // With 3 pages, 5 becomes 2 and -1 becomes 0. The outer max keeps the result at 0 even if the
    // page count were 0.
    const int target = std::max(0, std::min(page, pageCount() - 1));
    if (target == m_page)
        return;
    m_page = target;
    Q_EMIT layoutChanged();
    Q_EMIT pageChanged(m_page);
}

void Controller::edgeHover(int direction)
{
    // Repeated calls with the same direction leave the timer running; restarting it at each
    // pointer move would keep the delay from ever ending.
    if (!document().settings.pagesEnabled || direction == m_edgeDirection)
        return;
    m_edgeDirection = direction;
    const int target = m_page + direction;
    // On the last of 3 pages (m_page 2), direction 1 gives target 3, which does not exist, so the
    // timer is stopped.
    if (direction != 0 && target >= 0 && target < pageCount())
        m_edgeTimer.start(document().settings.edgeDelayMs);
    else
        m_edgeTimer.stop();
}

void Controller::onEdgeTimeout()
{
    if (m_edgeDirection == 0)
        return;
    setPage(m_page + m_edgeDirection);
}

void Controller::stepAsideForNativeMenu()
{
    m_stepAsideTimer.start();
    Q_EMIT stepAsideChanged(true);
}

void Controller::hideNativeIcons()
{
    Settings& settings = editableDocument().settings;
    // A stored backup holds what a hide changed and no restore gave back yet (a
    // crash, a kill, a failed restore): the icons are restored from it at the
    // end, whatever the desktop says of them now.
    if (!settings.nativeIconsBackup.isEmpty())
        m_nativeHidden = true;
    if (!settings.hideNativeWhileRunning || !m_nativeDesktop->canChangeAutomatically())
        return;
    switch (m_nativeDesktop->state()) {
    case 2:
        // Nothing is hidden in this state. The icons count as ours to restore only if a backup is
        // stored or the signature check recognises them.
        if (settings.nativeIconsBackup.isEmpty() && !m_nativeDesktop->hiddenByZelvaneSignature())
            return;
        m_nativeHidden = true;
        return;
    case 1: {
        // Works on a copy, so a failed hide leaves the stored backup as it was.
        QJsonObject backup = settings.nativeIconsBackup;
        QString error;
        if (!m_nativeDesktop->hide(&backup, &error)) {
            qWarning("%s: no se pudieron ocultar los íconos de %s: %s", identity::kAppName.data(),
                     qPrintable(m_nativeDesktop->displayName()), qPrintable(error));
            return;
        }
        m_nativeHidden = true;
        settings.nativeIconsBackup = backup;
        // Written at once rather than scheduled: after a crash, this backup is what the next run
        // restores from.
        m_store->saveNow(nullptr);
        return;
    }
    default:
        return;
    }
}

void Controller::restoreNativeIcons()
{
    if (!m_nativeHidden)
        return;
    Settings& settings = editableDocument().settings;
    QString error;
    // On failure both the flag and the backup stay, so a later call, or the next start through the
    // stored backup, can try again.
    if (!m_nativeDesktop->restore(settings.nativeIconsBackup, &error)) {
        qWarning("%s: no se pudieron restaurar los íconos de %s: %s", identity::kAppName.data(),
                 qPrintable(m_nativeDesktop->displayName()), qPrintable(error));
        return;
    }
    m_nativeHidden = false;
    settings.nativeIconsBackup = QJsonObject();
    m_store->saveNow(nullptr);
}

void Controller::onNativePoll()
{
    refreshNativeWidgets();
    if (m_nativeHidden && document().settings.hideNativeWhileRunning
        && m_nativeDesktop->state() == 1) {
        // Cleared first, so that afterwards the flag tells how the new hide went; hideNativeIcons
        // sets it again on success or when a backup is stored.
        m_nativeHidden = false;
        hideNativeIcons();
    }
}

void Controller::refreshNativeWidgets()
{
    const QList<QRect> rects = m_nativeDesktop->desktopWidgets();
    QHash<QString, Qt::Edges> edges;
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        edges.insert(screen->name(), m_nativeDesktop->panelEdges(screen->geometry()));
    // This runs at each poll, so an unchanged desktop must not cause a new layout.
    if (rects == m_nativeWidgetRects && edges == m_panelEdges)
        return;
    m_nativeWidgetRects = rects;
    m_panelEdges = edges;
    placeUnplacedItems();
    Q_EMIT nativeWidgetsChanged();
    Q_EMIT layoutChanged();
}

QList<QRect> Controller::nativeWidgetsOn(const DesktopSurface* surface) const
{
    QList<QRect> result;
    if (!surface || !surface->screen() || m_nativeWidgetRects.isEmpty())
        return result;
    const QPoint origin = surfaceOrigin(surface);
    const QRect own(QPoint(0, 0), surface->size());
    for (const QRect& rect : m_nativeWidgetRects) {
        // Moves the rectangle to surface coordinates and keeps the part inside. With the origin at
        // x 1920, a widget at x 1900 and 100 wide becomes -20, then 0 with a width of 80.
        const QRect local = rect.translated(-origin).intersected(own);
        if (!local.isEmpty())
            result.append(local);
    }
    return result;
}

void Controller::notifySelection(ItemView* view)
{
    Q_EMIT clearSelections(view);
}

void Controller::pointerMoved()
{
    // With the setting off, chameleonOpacity is 1.0 wherever the pointer is, so its moves need no
    // signal.
    if (document().settings.chameleon)
        Q_EMIT pointerMovedSignal();
}

} // namespace zv
