#pragma once

#include "app/shellbackend.h"
#include "desktop/globalshortcuts.h"
#include "desktop/idlewatcher.h"
#include "farseek/wormholecommands.h"
#include "farseek/wormholeservice.h"
#include "files/desktopfolder.h"
#include "files/thumbnails.h"
#include "model/model.h"
#include "model/rules.h"
#include "model/snapper.h"
#include "model/store.h"
#include "view/gridgeometry.h"
#include "view/itempainter.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QElapsedTimer>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QDBusPendingCallWatcher;
class QMenu;
class QMimeData;
class QScreen;
class QSystemTrayIcon;
class QWidget;

namespace zv {

class DesktopSurface;
class I18n;
class ItemView;
class NativeDesktop;
class SettingsDialog;

// A signal below carries an ItemView: its meta-object code needs the whole
// class, which this header itself does without.
Q_MOC_INCLUDE("view/itemview.h")

// The clipboard formats that mark a cut (beside the URL list).
inline constexpr QLatin1StringView kCutSelectionMime{"application/x-kde-cutselection"};
inline constexpr QLatin1StringView kPreferredDropEffectMime{
    "application/x-qt-windows-mime;value=\"Preferred DropEffect\""};

// Whether the clipboard's data marks its files as cut (by either format above).
bool clipboardIsCut(const QMimeData* data);

// Where a drop, a paste or a new folder lands. The desktop surface fills screen
// and cell; a fence body fills the fence id and either the insert index (plain
// fence in manual order) or the folder (portal).
struct DropTarget
{
    QString fenceId;  // empty: the loose desktop
    int index = -1;   // insert position in the fence; -1 appends
    QString screen;   // the receiving surface's screen name
    QPoint cell;      // grid cell under the drop point
    QString folder;   // the folder a portal shows; empty: the desktop folder
};

// The hub of the running program: the only writer of the configuration
// document while it runs. Owns the shell backend, the desktop integration, the
// item sources, the services, the tray icon and one desktop surface per screen.
// Views and dialogs read through the accessors and change the model only
// through the commands below; every command that changes the document ends in
// commit(), which places what is unplaced, syncs the Farseek fences, schedules
// a save and announces the change.
class Controller : public QObject, public WormholeCommands
{
    Q_OBJECT

public:
    // How many of the daily automatic snapshots are kept, the newest ones.
    static constexpr int kKeptDailySnapshots = 14;

    Controller(Store* store, std::unique_ptr<ShellBackend> backend, I18n* i18n,
               QObject* parent = nullptr);
    // With a chosen desktop instead of the detected one; null means detect.
    Controller(Store* store, std::unique_ptr<ShellBackend> backend, I18n* i18n,
               std::unique_ptr<NativeDesktop> nativeDesktop, QObject* parent = nullptr);
    ~Controller() override;

    // --- accessors ---------------------------------------------------------
    // Read-only: the document changes only through the commands below.
    const Document& document() const override { return m_store->document(); }
    ShellBackend* backend() const { return m_backend.get(); }
    NativeDesktop* nativeDesktop() const { return m_nativeDesktop.get(); }
    // For a question to the desktop asked on a worker, which may outlive the
    // one who asked.
    std::shared_ptr<NativeDesktop> sharedNativeDesktop() const { return m_nativeDesktop; }
    I18n* i18n() const { return m_i18n; }
    DesktopFolder* desktopFolder() const { return m_desktopFolder; }
    Thumbnails* thumbnails() const { return &m_thumbnails; }
    WormholeService* wormholeService() const override { return &m_wormholeService; }
    const CellMetrics& desktopMetrics() const { return m_desktopMetrics; }
    const QSet<QString>& cutPaths() const { return m_cutPaths; }
    int currentPage() const { return m_page; }
    bool isPeeking() const { return m_peekOn; }
    QString portalPeekTrigger() const { return m_portalPeekTrigger; }
    bool isSteppingAside() const { return m_stepAsideTimer.isActive(); }
    bool isQuickHidden() const { return m_quickHidden; }
    // The screen signature in force.
    const QString& screenSignature() const { return m_signature; }

    // --- lifecycle, settings, language, windows, tray ------------------------
    void start();
    void changeSettings(const std::function<void(Settings&)>& edit);
    void setLanguage(const QString& code);
    void showSettings();
    void showHelp(const QString& topic = {});
    // Emits quitRequested, then ends the program (modal dialogs closed first).
    void quit();
    void refreshWormholes();
    void loadAtStart();
    void setupTray();
    void retranslateTray();

    // --- screens, signatures and surfaces ------------------------------------
    QString computeSignature(const QScreen* exclude) const;
    void updateSignature(const QScreen* exclude);
    void rebuildSurfaces();
    QList<DesktopSurface*> surfaces() const;
    DesktopSurface* surfaceFor(const QString& screenName) const;
    QString primaryScreenName() const;
    bool signatureHasScreen(const QString& screenName) const;
    // Whether one of signature's parts names that screen.
    static bool screenInSignature(const QString& signature, const QString& screenName);
    QPoint surfaceOrigin(const DesktopSurface* surface) const;
    void surfaceResized(DesktopSurface* surface);
    void setSurfacesSuspended(bool suspended);
    // True from a screen's change of resolution, or its surface's shrinking,
    // until screen and surface agree again; meanwhile nothing is placed.
    bool screensChanging() const { return !m_changingScreens.isEmpty(); }

    // --- quick-hide, peek, pages and the desktop's own icons -----------------
    void toggleQuickHide();
    bool hiddenByQuickHide(const QString& fenceId) const;
    bool itemHiddenByQuickHide(const QString& name) const;
    void applyAutoHide();
    void setPeek(bool on);
    void togglePeek();
    static bool nativePeekShortcut();
    void bindPeekShortcut(bool fromSettings);
    int pageCount() const;
    void setPage(int page);
    void edgeHover(int direction);
    void stepAsideForNativeMenu();
    void hideNativeIcons();
    void restoreNativeIcons();
    void refreshNativeWidgets();
    QList<QRect> nativeWidgetsOn(const DesktopSurface* surface) const;
    void notifySelection(ItemView* view);
    void pointerMoved();

    // --- item sources and reconciliation -------------------------------------
    // The folder a fence shows: its cached portal or Farseek folder, else the
    // desktop folder. Never null when returned; the folder may be replaced by a
    // later commit, so hold it only through the guarded pointer.
    QPointer<DesktopFolder> sourceFor(const QString& fenceId);
    void reconcile();
    void onItemsAdded(const QStringList& names);
    void onItemsRemoved(const QStringList& names);
    void releaseOrphanSources();
    void syncWormholes();
    void commit(bool emitLayout = true);

    // --- loose-icon placement and fence queries ------------------------------
    bool cellBlocked(const QString& screen, const QPoint& cell, const QSet<QPoint>& taken,
                     const QSet<QString>& ignored) const;
    QPoint freeCell(const QString& screen, std::optional<QPoint> wish,
                    const QSet<QPoint>& taken, const QSet<QString>& ignored) const;
    void placeUnplacedItems();
    void arrangeLoose(const QString& screen, SortMode mode);
    QStringList looseItemsOn(const QString& screen) const;
    std::optional<QPoint> cellOf(const QString& name) const;
    QStringList fencesOn(const QString& screen) const;
    std::optional<FenceGeometry> fenceGeometry(const QString& fenceId) const;
    bool fenceOnCurrentPage(const QString& fenceId) const;
    QString fenceTitleAt(const QPoint& globalPoint, const QString& exceptId) const;

    // --- display entries and rules -------------------------------------------
    QList<FenceEntry> displayEntries(const QString& fenceId);
    QList<Rule> usableRules() const;
    int applyRulesNow();
    void setRules(const QList<Rule>& rules, bool enabled);
    void setupSuggestedFences();

    // --- fence commands ------------------------------------------------------
    QString createFence(const QString& screen, const QRect& rect, const QString& title);
    void deleteFence(const QString& fenceId, QWidget* parent);
    void setFenceGeometry(const QString& fenceId, const QString& screen, const QRect& rect);
    void moveFenceToScreen(const QString& fenceId, const QString& screen);
    void updateFence(const QString& fenceId, const std::function<void(Fence&)>& edit);
    bool stackFence(const QString& fenceId, const QString& ontoId);
    void detachTab(const QString& tabId, const QString& screen, const QRect& rect);
    void setActiveTab(const QString& hostId, const QString& tabId);
    QString createPortal(const QString& screen, const QRect& rect, const QString& folder);
    void portalSetSub(const QString& fenceId, const QString& sub);
    void portalEnter(const QString& fenceId, const QString& name);
    QString createWormhole(const QString& screen, const QRect& rect, const QString& title,
                           const WormholeSpec& spec) override;
    void setWormhole(const QString& fenceId, const WormholeSpec& spec) override;
    void moveToFence(const QStringList& names, const QString& fenceId, int index);
    void moveToLoose(const QStringList& names, const QString& screen, const QList<QPoint>& cells);
    void setHideExcluded(const QStringList& names, bool excluded);
    void applyTemplate(Document::Template t);

    // --- file commands, clipboard and drops ----------------------------------
    void openItems(DesktopFolder* folder, const QStringList& names, QWidget* parent);
    void deleteItems(DesktopFolder* folder, const QStringList& names, QWidget* parent);
    static bool confirmDeletePermanently(QWidget* parent, const QStringList& names);
    // Whether the launcher at path may run: an untrusted program launcher only
    // after the user trusts it (which marks it trusted). The desktop and the
    // search results ask the same question; label names it in the question.
    static bool mayLaunch(QWidget* parent, const QString& path, const QString& label);
    void trashItems(DesktopFolder* folder, const QStringList& names, QWidget* parent);
    void copyItems(DesktopFolder* folder, const QStringList& names, bool cut);
    bool canPaste() const;
    void paste(const DropTarget& target, QWidget* parent);
    // True when anything was placed, moved, copied or linked.
    bool dropUrls(const QList<QUrl>& urls, Qt::DropAction action, const DropTarget& target,
                  QWidget* parent);
    void moveIntoFolder(const QList<QUrl>& urls, const QString& folder, Qt::DropAction action,
                        QWidget* parent);
    void newFolder(const DropTarget& target, ItemView* view);
    bool renameItem(DesktopFolder* folder, const QString& oldName, const QString& newName,
                    QWidget* parent);

    // --- looks, cell metrics, icon pixmaps and wallpaper tint ----------------
    Appearance desktopLook() const;
    Appearance fenceLook(const QString& fenceId) const;
    CellMetrics metricsFor(const Appearance& look, bool listView) const;
    QString translatedSortName(SortMode mode) const;
    QPixmap iconPixmap(const ItemInfo& item, int size, double devicePixelRatio,
                       const Appearance& look, bool selected);
    double chameleonOpacity(const QPoint& globalPoint) const;
    SnapParams snapParams() const;
    void refreshWallpaperTint();
    // Called on the worker thread before each wallpaper is read: lets a test
    // hold a run back, so that overlapping runs end in the order it chooses.
    void setBeforeWallpaperRead(std::function<void(const QString& path)> hook);

    // --- configuration import, export and snapshots --------------------------
    bool exportConfig(const QString& path, QString* error) const;
    bool saveSnapshot(const QString& name, QString* error);
    void takeDailySnapshotIfNeeded();
    bool importConfig(const QString& path, QString* error);
    // Keeps doc as a snapshot named for the import about to replace it. An
    // import without that copy must not go on: error then says so.
    static bool snapshotBeforeImport(const Document& doc, QString* error);
    bool restoreSnapshot(const QString& path, QString* error);

Q_SIGNALS:
    void layoutChanged();
    void itemsChanged();
    void quickHideChanged(bool hidden);
    void settingsChanged();
    void clearSelections(zv::ItemView* except);
    void pointerMovedSignal();
    void pageChanged(int page);
    void peekChanged(bool on);
    void portalPeekTriggerChanged(const QString& trigger);
    void nativeWidgetsChanged();
    void stepAsideChanged(bool on);
    void quitRequested();

private:
    // The document to change, for the commands; commit() announces the change.
    Document& editableDocument() { return m_store->document(); }
    // Puts settings that differ from old in force beyond the document: cell
    // metrics, tint, idle time-out, peek shortcut, the desktop's own icons,
    // the page shown and the autostart entry.
    void applySettingsChange(const Settings& old);
    void dropFenceSources();
    void rematchLayout();
    // The current layout, created empty in the document when missing.
    Layout& layout();

    // What keeps icons out of the cells of one screen's grid (fences on the
    // current page, the desktop's own widgets, other loose icons), gathered
    // once for a run of cell tests.
    grid::Obstacles obstaclesOn(const QString& screen, const QSet<QString>& ignored) const;
    // Gives the icons cells of their own on the screen, each the free one
    // nearest its wish (the wish of the same index; none past the list's end).
    void placeLoose(const QStringList& names, const QString& screen, const QList<QPoint>& wishes);
    // Puts each of the files a usable rule matches into that rule's fence;
    // returns how many it put.
    int assignByRules(const QStringList& names);
    // The usable rules made ready for matching, made again only when they
    // changed.
    const RuleSet& usableRuleSet() const;
    static bool bringIntoView(FenceGeometry& geometry, const DesktopSurface* surface);

    // createFence without the commit, for the commands that go on shaping the
    // new fence.
    QString addFenceAt(const QString& screen, const QRect& rect, const QString& title);
    // Gives the icons a new fence gathered back to the loose desktop, unplaced.
    void releaseGatheredIcons(const QString& fenceId);
    void onWallpaperTint(const QColor& tint, quint64 run);

    CellMetrics computeDesktopMetrics() const;
    // A copy of the current layout; empty when none is stored.
    Layout currentLayout() const;
    QSet<QString> fencedNames() const;
    void onScreenAdded(QScreen* screen);
    void onScreenRemoved(QScreen* screen);
    void onScreenGeometryChanged(QScreen* screen);
    // sizeBefore: the surface's size before the change; invalid when the
    // surface changed first.
    void beginScreenChange(const QString& screenName, const QSize& sizeBefore);
    void onScreensQuiet();
    void onLanguageChanged(const QString& code);
    void onSaveFailed(const QString& error);
    void onWormholeResults(const QString& fenceId);
    void onClipboardChanged();
    void onIdle();
    void onResumed();
    void onEdgeTimeout();
    void onNativePoll();
    void onPortalShortcutFailed(const QString& message);
    void registerPeekWhenKdeAnswers();
    void registerPeekWithKde();
    void showFirstRunWizard();
    void placeSurface(DesktopSurface* surface, QScreen* screen);

    Store* m_store;
    std::unique_ptr<ShellBackend> m_backend;
    // Shared with the wallpaper tint's runs, which ask it on a worker thread.
    std::shared_ptr<NativeDesktop> m_nativeDesktop;
    I18n* m_i18n;
    DesktopFolder* m_desktopFolder = nullptr;
    mutable Thumbnails m_thumbnails;
    mutable WormholeService m_wormholeService;
    CellMetrics m_desktopMetrics;
    QString m_signature;
    QHash<QString, DesktopSurface*> m_surfacesByScreen;
    // Screens whose resolution or surface is changing, each with the
    // surface's size from before (see beginScreenChange).
    QHash<QString, QSize> m_changingScreens;
    QHash<QString, QSize> m_surfaceSizes; // as last reported by surfaceResized
    QTimer m_screensQuietTimer;
    QElapsedTimer m_screenChangeClock;
    QHash<QString, DropTarget> m_pendingDrops;
    mutable RuleSet m_ruleSet;
    QSet<QString> m_cutPaths;
    QHash<QString, QPointer<DesktopFolder>> m_fenceSources;
    // What an icon picture is drawn from; asked for every icon of every paint,
    // so it is compared field by field rather than built as text.
    struct PixmapKey
    {
        qint64 icon = 0;
        int size = 0;
        double devicePixelRatio = 1.0;
        QRgb tint = 0; // 0: untinted
        int strength = 0;
        bool neon = false;
        bool selected = false;
        bool operator==(const PixmapKey&) const = default;
        friend size_t qHash(const PixmapKey& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.icon, k.size, k.devicePixelRatio, k.tint, k.strength, k.neon,
                              k.selected);
        }
    };
    QHash<PixmapKey, QPixmap> m_pixmapCache;
    QColor m_wallpaperTint;
    std::function<void(const QString&)> m_beforeWallpaperRead;
    QTimer m_tintTimer;
    // Wallpaper runs may overlap: a run's result is taken only when no later
    // run's result has been.
    quint64 m_tintRunsStarted = 0;
    quint64 m_tintRunTaken = 0;
    IdleWatcher m_idleWatcher;
    bool m_autoHidden = false;
    int m_page = 0;
    int m_edgeDirection = 0;
    QTimer m_edgeTimer;
    bool m_peekOn = false;
    bool m_peekBindFromSettings = false;
    QString m_portalPeekTrigger;
    GlobalShortcuts m_globalShortcuts;
    QAction* m_peekAction = nullptr;
    // The question to KDE's shortcut service that has not been answered yet.
    QDBusPendingCallWatcher* m_kdeQuestion = nullptr;
    QTimer m_dailyTimer;
    QTimer m_nativePollTimer;
    bool m_nativeHidden = false;
    QTimer m_stepAsideTimer;
    QList<QRect> m_nativeWidgetRects;
    QHash<QString, Qt::Edges> m_panelEdges;
    bool m_quickHidden = false;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QMenu* m_trayMenu = nullptr;
    QAction* m_hideAction = nullptr;
    QAction* m_settingsAction = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_quitAction = nullptr;
    QPointer<SettingsDialog> m_settingsDialog;
    bool m_started = false;
};

} // namespace zv
