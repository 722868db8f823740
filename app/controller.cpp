// The controller's object itself: construction and start, settings changes,
// the interface language, the settings and help windows, the tray icon, the
// state file and the way out.

#include "app/controller.h"

#include "app/notification.h"
#include "common/autostart.h"
#include "common/i18n.h"
#include "common/identity.h"
#include "common/messages.h"
#include "common/textdirection.h"
#include "desktop/nativedesktop.h"
#include "help/helpwindow.h"
#include "model/paths.h"
#include "resources/resources.h"
#include "settings/firstrunwizard.h"
#include "settings/settingsdialog.h"
#include "view/desktopsurface.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QSystemTrayIcon>

namespace zv {

namespace {

// Key in the state file for the modification time of the configuration last loaded by
// loadAtStart().
const auto kLoadedStampKey = QStringLiteral("loadedStamp");

} // namespace

Controller::Controller(Store* store, std::unique_ptr<ShellBackend> backend, I18n* i18n,
                       QObject* parent)
    : Controller(store, std::move(backend), i18n, nullptr, parent)
{
}

// Only wires things together: timers get their intervals but none is started, and nothing is shown
// until start(). The desktop folder has no parent, so the destructor deletes it.
Controller::Controller(Store* store, std::unique_ptr<ShellBackend> backend, I18n* i18n,
                       std::unique_ptr<NativeDesktop> nativeDesktop, QObject* parent)
    : QObject(parent),
      m_store(store),
      m_backend(std::move(backend)),
      m_nativeDesktop(nativeDesktop ? std::move(nativeDesktop) : NativeDesktop::detect()),
      m_i18n(i18n),
      m_desktopFolder(new DesktopFolder(DesktopFolder::defaultDir(), true, nullptr)),
      m_wormholeService(QString(), QString(), nullptr),
      m_idleWatcher(nullptr),
      m_globalShortcuts(nullptr)
{
    // Gives desktopMetrics() a value from the beginning; applySettingsChange() computes it again
    // when the icon size or the labels change.
    m_desktopMetrics = computeDesktopMetrics();

    connect(m_desktopFolder, &DesktopFolder::itemsAdded, this, &Controller::onItemsAdded);
    connect(m_desktopFolder, &DesktopFolder::itemsRemoved, this, &Controller::onItemsRemoved);
    connect(m_desktopFolder, &DesktopFolder::itemsChanged, this, &Controller::itemsChanged);
    connect(&m_wormholeService, &WormholeService::resultsChanged, this,
            &Controller::onWormholeResults);
    connect(m_store, &Store::saveFailed, this, &Controller::onSaveFailed);

    // Five minutes, in milliseconds.
    m_tintTimer.setInterval(300000);
    connect(&m_tintTimer, &QTimer::timeout, this, &Controller::refreshWallpaperTint);
    connect(&m_idleWatcher, &IdleWatcher::idle, this, &Controller::onIdle);
    connect(&m_idleWatcher, &IdleWatcher::resumed, this, &Controller::onResumed);
    m_screensQuietTimer.setSingleShot(true);
    connect(&m_screensQuietTimer, &QTimer::timeout, this, &Controller::onScreensQuiet);
    m_edgeTimer.setSingleShot(true);
    connect(&m_edgeTimer, &QTimer::timeout, this, &Controller::onEdgeTimeout);
    // With peekHold, pressing turns the peek on and releasing turns it off; without it, each press
    // toggles. The setting is read at every event, so changing it needs no new connection.
    connect(&m_globalShortcuts, &GlobalShortcuts::activated, this, [this] {
        if (document().settings.peekHold)
            setPeek(true);
        else
            togglePeek();
    });
    // Without peekHold the release is ignored, otherwise it would undo the toggle made by the
    // press.
    connect(&m_globalShortcuts, &GlobalShortcuts::deactivated, this, [this] {
        if (document().settings.peekHold)
            setPeek(false);
    });
    connect(&m_globalShortcuts, &GlobalShortcuts::bound, this, [this](const QString& trigger) {
        // Stored before the signal, so a slot that calls portalPeekTrigger() gets the new value.
        m_portalPeekTrigger = trigger;
        Q_EMIT portalPeekTriggerChanged(trigger);
    });
    connect(&m_globalShortcuts, &GlobalShortcuts::failed, this,
            &Controller::onPortalShortcutFailed);
    // The running timer is itself the state that isSteppingAside() reports. A single-shot timer is
    // already inactive when timeout arrives, so listeners to the signal read false as well.
    m_stepAsideTimer.setSingleShot(true);
    m_stepAsideTimer.setInterval(8000);
    connect(&m_stepAsideTimer, &QTimer::timeout, this, [this] { Q_EMIT stepAsideChanged(false); });
    m_nativePollTimer.setInterval(3000);
    connect(&m_nativePollTimer, &QTimer::timeout, this, &Controller::onNativePoll);
    // Checks once an hour, so a program left running for days still gets its daily snapshots;
    // start() makes the first check.
    m_dailyTimer.setInterval(3600000);
    connect(&m_dailyTimer, &QTimer::timeout, this, &Controller::takeDailySnapshotIfNeeded);
    if (auto* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &Controller::onClipboardChanged);
}

Controller::~Controller()
{
    // Surfaces go first, while the folders and services they may read still exist. The hash is
    // emptied before the deletions, so nothing run by them can look up a surface that is being
    // destroyed.
    const auto surfaces = m_surfacesByScreen.values();
    m_surfacesByScreen.clear();
    qDeleteAll(surfaces);
    // Same pattern for the fence folders. A guarded pointer whose folder is already gone yields
    // null, and deleting null does nothing.
    const auto sources = std::exchange(m_fenceSources, {});
    for (const auto& folder : sources)
        delete folder.data();
    // The menu was made without a parent and the tray icon does not own its context menu, so it is
    // deleted by hand.
    delete m_trayMenu;
    m_trayMenu = nullptr;
    delete m_desktopFolder;
    m_desktopFolder = nullptr;
}

CellMetrics Controller::computeDesktopMetrics() const
{
    return metricsFor(desktopLook(), false);
}

void Controller::start()
{
    // A second run would connect the signals twice and create another tray icon.
    if (m_started)
        return;
    m_started = true;

    // Comes first because an import replaces the document from which all later steps build.
    loadAtStart();
    hideNativeIcons();
    // Tied to the application's end, so every orderly way out gives the desktop its own icons
    // back, not only quit().
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Controller::restoreNativeIcons);
    reconcile();
    // Null leaves no screen out of the signature.
    updateSignature(nullptr);
    rebuildSurfaces();
    syncWormholes();
    setupTray();
    refreshWallpaperTint();
    applyAutoHide();
    // False marks a binding at start; applySettingsChange() passes true for one the user asked
    // for.
    bindPeekShortcut(false);
    refreshNativeWidgets();
    // The three-second poll runs on Plasma only.
    if (m_nativeDesktop->id() == QLatin1String("plasma"))
        m_nativePollTimer.start();
    takeDailySnapshotIfNeeded();
    m_dailyTimer.start();

    // Connected after the surfaces and the tray exist, so these handlers only deal with changes
    // that come after the initial build.
    connect(qApp, &QGuiApplication::screenAdded, this, &Controller::onScreenAdded);
    connect(qApp, &QGuiApplication::screenRemoved, this, &Controller::onScreenRemoved);
    connect(m_i18n, &I18n::languageChanged, this, &Controller::onLanguageChanged);

    // Writes the autostart entry only when it disagrees with the setting. A failure is logged and
    // does not stop the start.
    const bool wanted = document().settings.autostart;
    if (!autostart::upToDate(wanted)) {
        QString error;
        if (!autostart::setEnabled(wanted, &error))
            qWarning("%s: no se pudo actualizar el inicio con la sesión: %s",
                     identity::kAppName.data(), qPrintable(error));
    }

    // Delayed so that the wizard opens from the event loop, after start() has returned.
    if (!document().settings.firstRunDone)
        QTimer::singleShot(400, this, &Controller::showFirstRunWizard);
}

void Controller::showFirstRunWizard()
{
    // Has no parent and is not kept in a member; closing it deletes it.
    auto* wizard = new FirstRunWizard(this, nullptr);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->show();
}

// Imports the configured file once for each modification of it. Changes made in the program after
// a load therefore survive the next start, until the file itself changes.
void Controller::loadAtStart()
{
    const QString path = document().settings.loadAtStartPath;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // The ISO text has a resolution of whole seconds, and the comparison below is by that text.
    const QString stamp = QFileInfo(path).lastModified().toString(Qt::ISODate);
    QSettings state(paths::stateFile(), QSettings::IniFormat);
    if (state.value(kLoadedStampKey).toString() == stamp)
        return;
    QString error;
    // After a failure the stamp is not stored, so the next start tries the file again.
    if (!importConfig(path, &error)) {
        qWarning("%s: no se pudo cargar %s: %s", identity::kAppName.data(), qPrintable(path),
                 qPrintable(error));
        return;
    }
    // The import has replaced the settings, and the imported ones may name another path or none.
    // Without this line the next start could stop following the file.
    editableDocument().settings.loadAtStartPath = path;
    m_store->scheduleSave();
    state.setValue(kLoadedStampKey, stamp);
}

// The way to change settings: the edit works directly on the document and is then compared with a
// copy taken before. An edit that changes nothing causes no signal and no save.
void Controller::changeSettings(const std::function<void(Settings&)>& edit)
{
    Settings& live = editableDocument().settings;
    const Settings old = live;
    edit(live);
    if (live == old)
        return;
    // The order matters: effects come before the signal, so listeners find, for example, the new
    // cell metrics, and commit() comes last to place items and schedule the save.
    applySettingsChange(old);
    Q_EMIT settingsChanged();
    commit(true);
}

// Compares field by field, so only what really changed is redone. Changing the icon size alone
// recomputes the metrics but leaves the tint, the shortcut and the autostart entry untouched.
void Controller::applySettingsChange(const Settings& old)
{
    const Settings& live = document().settings;
    if (live.iconSize != old.iconSize || live.look.labels != old.look.labels)
        m_desktopMetrics = computeDesktopMetrics();
    if (!(live.look == old.look))
        refreshWallpaperTint();
    if (live.autoHideMinutes != old.autoHideMinutes)
        applyAutoHide();
    if (live.peekShortcut != old.peekShortcut)
        bindPeekShortcut(true);
    if (live.hideNativeWhileRunning != old.hideNativeWhileRunning) {
        if (live.hideNativeWhileRunning)
            hideNativeIcons();
        else
            restoreNativeIcons();
    }
    // Brings pages that no longer exist back into range. Going from 4 pages to 2, a fence on page
    // 3 moves to page 1, the last one; a fence with page -1 stays as it is. Raising the count
    // moves nothing.
    if (live.pageCount < old.pageCount || !live.pagesEnabled) {
        for (Fence& fence : editableDocument().fences) {
            if (fence.page != -1)
                fence.page = std::min(fence.page, live.pageCount - 1);
        }
        // With pages switched off the current page becomes 0, while the fences keep their page
        // numbers within pageCount, so the division is still there when pages are switched on
        // again.
        const int lastPage = live.pagesEnabled ? live.pageCount - 1 : 0;
        m_page = std::min(m_page, lastPage);
    }
    if (live.autostart != old.autostart) {
        QString error;
        // The setting stays as chosen even when this fails; start() compares it with the entry
        // again next time.
        if (!autostart::setEnabled(live.autostart, &error))
            qWarning("%s: arranque automático: %s", identity::kAppName.data(), qPrintable(error));
    }
}

void Controller::setLanguage(const QString& code)
{
    // The code is stored in the document before the translation changes, so whoever reacts to the
    // new language already reads the matching setting.
    changeSettings([&code](Settings& settings) { settings.language = code; });
    m_i18n->apply(code);
}

// Emits settingsChanged again although no setting changes here: the emission from changeSettings()
// comes before the new language is applied, so texts refreshed then would still be in the old one.
void Controller::onLanguageChanged(const QString& code)
{
    retranslateTray();
    if (HelpWindow::s_instance)
        HelpWindow::s_instance->setLanguage(code);
    Q_EMIT settingsChanged();
}

void Controller::showSettings()
{
    // The guarded pointer becomes null when the closed dialog deletes itself, so the next call
    // builds a new one. While it is open, a further call only brings it to the front.
    if (!m_settingsDialog) {
        m_settingsDialog = new SettingsDialog(this, nullptr);
        m_settingsDialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_settingsDialog->show();
    m_settingsDialog->raise();
    m_settingsDialog->activateWindow();
}

void Controller::showHelp(const QString& topic)
{
    HelpWindow::showHelp(m_i18n->code(), topic);
}

void Controller::quit()
{
    // Emitted first, while the program is still whole, so listeners can act before the end begins.
    Q_EMIT quitRequested();
    Messages::quitApplication();
}

void Controller::refreshWormholes()
{
    m_wormholeService.refreshNow(false);
}

void Controller::setupTray()
{
    // The logo the start already read for the windows, where there is one.
    const QIcon appIcon = QGuiApplication::windowIcon();
    m_trayIcon = new QSystemTrayIcon(appIcon.isNull() ? logoIcon() : appIcon, this);
    m_trayMenu = new QMenu;
    // The actions are created without text; retranslateTray() fills it in, both here and after
    // each language change, so the wording lives in one place.
    m_hideAction = m_trayMenu->addAction(QString());
    m_settingsAction =
        m_trayMenu->addAction(QIcon::fromTheme(QStringLiteral("configure")), QString());
    m_helpAction =
        m_trayMenu->addAction(QIcon::fromTheme(QStringLiteral("help-contents")), QString());
    m_trayMenu->addSeparator();
    m_quitAction =
        m_trayMenu->addAction(QIcon::fromTheme(QStringLiteral("application-exit")), QString());
    connect(m_hideAction, &QAction::triggered, this, &Controller::toggleQuickHide);
    connect(m_settingsAction, &QAction::triggered, this, &Controller::showSettings);
    connect(m_helpAction, &QAction::triggered, this, [this] { showHelp(QString()); });
    connect(m_quitAction, &QAction::triggered, qApp, [] { Messages::quitApplication(); });
    m_trayIcon->setContextMenu(m_trayMenu);
    // Only a plain click opens the settings; the other activation reasons, such as the request for
    // the context menu, are ignored here.
    connect(m_trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    showSettings();
            });
    // Needs all four actions, so it comes after their creation, and before the icon is shown, so
    // the menu never appears without text.
    retranslateTray();
    m_trayIcon->setVisible(true);
}

void Controller::retranslateTray()
{
    // Until setupTray() has run there is no icon and there are no actions to name.
    if (!m_trayIcon)
        return;
    m_trayIcon->setToolTip(QString(identity::kProductName));
    // The text depends on m_quickHidden, so this method must also run after that state changes.
    m_hideAction->setText(m_quickHidden ? tr("Mostrar cercos e íconos")
                                        : tr("Ocultar cercos e íconos"));
    m_settingsAction->setText(tr("Configuración…"));
    m_helpAction->setText(tr("Ayuda"));
    m_quitAction->setText(tr("Salir de %1").arg(QString(identity::kDisplayName)));
}

void Controller::onSaveFailed(const QString& error)
{
    // The log gets the error without its text-direction isolates, while the message on the screen
    // keeps them.
    qWarning("%s: no se pudo guardar la configuración: %s", identity::kAppName.data(),
             qPrintable(withoutIsolates(error)));
    const QString title = QString(identity::kProductName);
    // A path in the error is isolated where the error is made.
    const QString text = tr("No se pudo guardar la configuración: %1").arg(error);
    // Without a tray (GNOME has none) a tray message would reach nobody, and
    // the changes would be lost at the end without a word; without a
    // notification service either, a window says it.
    if (m_trayIcon && QSystemTrayIcon::isSystemTrayAvailable())
        m_trayIcon->showMessage(title, text, QSystemTrayIcon::Warning, 10000);
    else
        notification::show(this, title, text, 10000);
}

void Controller::onWormholeResults(const QString& fenceId)
{
    // A fence without a cached folder gives a null pointer. Only a folder of kind Listed takes its
    // content from the service, so a folder of another kind is not overwritten with search
    // results.
    const QPointer<DesktopFolder> folder = m_fenceSources.value(fenceId);
    if (folder && folder->kind() == DesktopFolder::Kind::Listed)
        folder->setList(m_wormholeService.filesOf(fenceId));
    // Emitted even when no folder was updated, so the views are told about every result.
    Q_EMIT itemsChanged();
}

void Controller::onClipboardChanged()
{
    // Without marked files, a clipboard change costs nothing more than this test.
    if (m_cutPaths.isEmpty())
        return;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // Putting the program's own cut on the clipboard also triggers this slot; that data is marked
    // as cut, so the marks remain. A later plain copy is not, and it clears them.
    if (clipboardIsCut(clipboard ? clipboard->mimeData() : nullptr))
        return;
    m_cutPaths.clear();
    Q_EMIT itemsChanged();
}

} // namespace zv
