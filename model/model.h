#pragma once

#include "model/keytable.h"
#include "model/rules.h"

#include <QColor>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The saved configuration as plain values. Records refer to each other by text
// only (a fence by its id, a desktop file by its name), so a Document can be
// copied, compared and replaced whole, and nothing dangles when a fence goes.
namespace zv {

enum class SortMode : int { Manual = 0, Name = 1, Type = 2, Date = 3, Size = 4, Used = 5 };
enum class TitleMode : int { Always = 0, Hover = 1, Hidden = 2 };
enum class RollOpen : int { Hover = 0, Click = 1, Pause = 2 };
enum class LabelMode : int { Multi = 0, Single = 1, Hidden = 2 };
enum class TintMode : int { Off = 0, Color = 1, Auto = 2 };
enum class TabStyle : int { Classic = 0, Rounded = 1, Segmented = 2, Underline = 3 };

// The first entry of each table is the default that unknown keys and values fall back to.
inline constexpr std::array<KeyPair, 6> kSortKeys{{
    {int(SortMode::Manual), QLatin1StringView("manual")},
    {int(SortMode::Name), QLatin1StringView("name")},
    {int(SortMode::Type), QLatin1StringView("type")},
    {int(SortMode::Date), QLatin1StringView("date")},
    {int(SortMode::Size), QLatin1StringView("size")},
    {int(SortMode::Used), QLatin1StringView("used")},
}};
inline constexpr std::array<KeyPair, 3> kTitleKeys{{
    {int(TitleMode::Always), QLatin1StringView("always")},
    {int(TitleMode::Hover), QLatin1StringView("hover")},
    {int(TitleMode::Hidden), QLatin1StringView("hidden")},
}};
inline constexpr std::array<KeyPair, 3> kRollKeys{{
    {int(RollOpen::Hover), QLatin1StringView("hover")},
    {int(RollOpen::Click), QLatin1StringView("click")},
    {int(RollOpen::Pause), QLatin1StringView("pause")},
}};
inline constexpr std::array<KeyPair, 3> kLabelKeys{{
    {int(LabelMode::Multi), QLatin1StringView("multi")},
    {int(LabelMode::Single), QLatin1StringView("single")},
    {int(LabelMode::Hidden), QLatin1StringView("hidden")},
}};
inline constexpr std::array<KeyPair, 3> kTintKeys{{
    {int(TintMode::Off), QLatin1StringView("off")},
    {int(TintMode::Color), QLatin1StringView("color")},
    {int(TintMode::Auto), QLatin1StringView("auto")},
}};
inline constexpr std::array<KeyPair, 4> kTabKeys{{
    {int(TabStyle::Classic), QLatin1StringView("classic")},
    {int(TabStyle::Rounded), QLatin1StringView("rounded")},
    {int(TabStyle::Segmented), QLatin1StringView("segmented")},
    {int(TabStyle::Underline), QLatin1StringView("underline")},
}};

QString sortModeKey(SortMode mode);
SortMode sortModeFromKey(const QString& key);
QString titleModeKey(TitleMode mode);
TitleMode titleModeFromKey(const QString& key);
QString rollOpenKey(RollOpen mode);
RollOpen rollOpenFromKey(const QString& key);
QString labelModeKey(LabelMode mode);
LabelMode labelModeFromKey(const QString& key);
QString tintModeKey(TintMode mode);
TintMode tintModeFromKey(const QString& key);
QString tabStyleKey(TabStyle style);
TabStyle tabStyleFromKey(const QString& key);

// GNOME takes Super+Space for itself, so the peek shortcut moves aside there.
// Read from the environment on every call.
QString defaultPeekShortcut();

// A look of fences. Every field is optional: an unset field means "as the look
// underneath", which is how a fence's own look is laid over the general one.
// Ranges when set: opacity 0-100, intensity and saturation 0-200, iconSize
// 16-256, tintStrength 0-100 (percent unless pixels).
struct Appearance {
    std::optional<QColor> background;
    std::optional<QColor> titleBackground;
    std::optional<QColor> titleText;
    std::optional<int> opacity;
    std::optional<int> intensity;
    std::optional<int> saturation;
    std::optional<bool> outline;
    std::optional<QString> titleFont; // QFont::toString text; empty is the default font
    std::optional<int> iconSize;
    std::optional<LabelMode> labels;
    std::optional<TintMode> tint;
    std::optional<QColor> tintColor;
    std::optional<int> tintStrength;
    std::optional<bool> neon;

    static Appearance defaults();
    // Each field of this look where set, else the field of base (which may be unset too).
    Appearance over(const Appearance& base) const;

    QJsonObject toJson() const;
    static Appearance fromJson(const QJsonObject& object);

    // Set in both or in neither, and equal where set: an empty titleFont is not an unset one.
    bool operator==(const Appearance&) const = default;
};

// What a Farseek fence lists. Only a Farseek fence has valid set.
struct WormholeSpec {
    bool valid = false;
    bool byExtension = false;
    QStringList categories; // category keys
    QStringList extensions;
    QStringList roots; // relative to the home folder, never with a ".." part
    QStringList excludes; // folder names skipped
    bool includeHidden = false;
    bool includeMounts = false;
    int limit = 0; // 0 lists all

    bool operator==(const WormholeSpec&) const = default;
};

struct FenceEntry {
    enum Kind { File = 0, Separator = 1 };
    Kind kind = File;
    QString name; // a desktop file name; kept as read for a separator

    bool operator==(const FenceEntry&) const = default;
};

// One fence: plain, portal (portalPath set), Farseek (wormhole.valid) or a tab of
// another (hostId set). Only hosts have a geometry; a tab is drawn inside its host.
struct Fence {
    QString id; // UUID text without braces, unique in the document
    QString title;
    QList<FenceEntry> entries; // manual order
    SortMode sort = SortMode::Manual;
    bool locked = false;
    bool rolledUp = false;
    bool excludeFromHide = false;
    std::optional<TitleMode> titleMode; // unset follows Settings::titleMode
    Appearance look; // laid over Settings::look
    bool invisibleUntilHover = false;
    bool listView = false;
    int page = 0; // -1 shows it on every page
    QString portalPath;
    bool portalNavigate = true;
    QString portalSub; // relative to portalPath, never with a ".." part
    QString hostId;
    QStringList tabs; // tab order
    QString activeTab; // own id or one of tabs; empty or own id means the host is in front
    WormholeSpec wormhole;

    int indexOfFile(const QString& name) const;
    QString portalDir() const;
    // A portal shows a folder of its own, a Farseek fence files found over
    // the home folder; a plain fence shows desktop files.
    bool isPortal() const { return !portalPath.isEmpty(); }
    bool isFarseek() const { return wormhole.valid; }
    bool isPlain() const { return !isPortal() && !isFarseek(); }

    bool operator==(const Fence&) const = default;
};

struct FenceGeometry {
    QString screen;
    QRect rect; // in the coordinates of that screen's desktop surface

    bool operator==(const FenceGeometry&) const = default;
};

struct IconCell {
    QString screen;
    int col = 0;
    int row = 0;

    bool operator==(const IconCell&) const = default;
};

// Where things sit for one combination of screens. Entries are not checked against
// the fences or files: stale ones are harmless and dropped by the operations.
struct Layout {
    QHash<QString, FenceGeometry> fences; // host fence id to geometry
    QHash<QString, IconCell> icons; // loose file name to grid cell

    bool operator==(const Layout&) const = default;
};

// The most pages the desktop can have.
inline constexpr int kMaxPages = 64;

// Stored geometry stays within these bounds: fence rectangles have left and top
// within -kMaxGeometry..kMaxGeometry and width and height within
// 0..kMaxGeometry, icon cells column and row within 0..kMaxGeometry. That is far
// beyond any screen (a rectangle is in its screen's surface coordinates) and
// small enough that sums of a few coordinates never overflow. The reader and
// every computation that derives geometry from stored numbers keep to them.
inline constexpr int kMaxGeometry = 32767;
QRect boundedRect(qint64 left, qint64 top, qint64 width, qint64 height);

// The longest fence title or separator text kept, and the longest other text:
// the reader cuts what is longer, so that a damaged or hostile file cannot make
// every paint or comparison work through megabytes.
inline constexpr int kMaxTitleLength = 256;
inline constexpr int kMaxTextLength = 4096;

// The global settings; each field's JSON key is its name. Ranges (the reader clamps
// into them): iconSize 16-256, snapSpacing 0-200, gridSize 4-200, rollPauseMs
// 100-5000, chameleonMin 0-100, autoHideMinutes 0-240, pageCount 1-64,
// edgeDelayMs 100-3000.
struct Settings {
    Settings();

    QString language; // empty follows the system
    int iconSize = 48;
    bool snapEnabled = true;
    int snapSpacing = 10;
    bool snapSpacingInIcons = false;
    bool snapToGrid = false;
    int gridSize = 16;
    TitleMode titleMode = TitleMode::Always;
    RollOpen rollOpen = RollOpen::Hover;
    int rollPauseMs = 500;
    bool quickHideEnabled = true;
    bool quickHideOnlyFences = false;
    bool autostart = true;
    Appearance look;
    bool darkenTitle = true;
    bool blur = true;
    TabStyle tabStyle = TabStyle::Classic;
    bool tabColorsInactive = false;
    bool chameleon = false;
    int chameleonMin = 35;
    int autoHideMinutes = 0; // 0 never
    bool autoHideShowOnReturn = true;
    bool pagesEnabled = false;
    int pageCount = 2;
    int edgeDelayMs = 400;
    bool peekHold = false;
    QString peekShortcut; // QKeySequence text; may be empty
    bool autoSnapshots = true;
    bool configLocked = false;
    QString loadAtStartPath;
    bool firstRunDone = false;
    QJsonObject nativeIconsBackup; // the desktop's own icon state, kept verbatim
    bool hideNativeWhileRunning = true;

    bool operator==(const Settings&) const = default;
};

// The whole saved configuration. Every document read from JSON, and kept so by
// the operations below, holds these invariants:
//  1. fence ids are non-empty and unique;
//  2. a file name is in at most one file entry of all fences together;
//  3. a host's tabs name only existing fences whose hostId is that host, never the
//     host itself; a fence with a hostId is listed in its host's tabs;
//  4. activeTab is the host's own id or one of its tabs (empty when read without tabs);
//  5. every rule's target fence exists;
//  6. page lies in -1 to settings.pageCount - 1;
//  7. portalSub has no ".." part; a portal is never a Farseek fence;
//  8. Farseek roots are relative paths without a ".." part;
//  9. every setting and every set Appearance number lies in its range.
struct Document {
    enum Template { Locked = 0, Flexible = 1, Free = 2 };

    QList<Fence> fences; // hosts and tabs alike, in creation order
    QHash<QString, Layout> layouts; // key: screen signature
    QString lastSignature;
    QHash<QString, int> useCount;
    QSet<QString> hideExcluded;
    QList<Rule> rules; // priority order
    bool rulesEnabled = true;
    Settings settings;

    // Lookups.
    const Fence* fence(const QString& id) const;
    Fence* fence(const QString& id); // detaches the fence list first
    QString fenceOf(const QString& name) const;
    QString hostOf(const QString& id) const;
    QStringList hosts() const;

    // Changes; each keeps the invariants above.
    Fence* addFence(const QString& title);
    QStringList removeFence(const QString& id);
    void assign(const QString& name, const QString& fenceId, int index);
    void unassign(const QString& name);
    void forgetFile(const QString& name);
    void renameFile(const QString& oldName, const QString& newName);
    bool stackFence(const QString& id, const QString& ontoId);
    bool detachTab(const QString& id);
    void importFrom(const Document& other);
    void restoreLayout(const Document& other);
    void applyTemplate(Template t);

    // JSON form, version 1.
    QJsonObject toJson() const;
    QJsonObject layoutJson() const; // without "settings" and "useCount"
    static Document fromJson(const QJsonObject& root, QString* error);

    bool operator==(const Document&) const = default;

private:
    // Where each fence sits in fences, by id, so that a lookup does not walk
    // thousands of fences. A cache rather than part of the value: copies
    // carry it along with the list they share, comparisons ignore it, and it
    // is built again whenever the list's storage or length is not the one it
    // was built for. A position it gives is checked against the list, and an
    // id it does not know is looked for in the whole list, so changes made to
    // the list in place never give a wrong answer.
    struct FenceIndex {
        QHash<QString, qsizetype> positions;
        const Fence* data = nullptr;
        qsizetype size = -1;

        bool operator==(const FenceIndex&) const { return true; }
    };
    qsizetype fencePosition(const QString& id) const;
    void indexFences() const;
    mutable FenceIndex m_fenceIndex;
};

} // namespace zv
