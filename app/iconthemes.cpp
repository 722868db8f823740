// Choosing and installing the icon themes at start-up.

#include "app/iconthemes.h"

#include "common/identity.h"

#include <KConfig>
#include <KConfigGroup>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace zv::iconthemes {

namespace {

// Order is precedence: choose() stops at the first one installed, so Adwaita becomes the fallback
// just where breeze is missing.
const QStringList kStockThemes = {QStringLiteral("breeze"), QStringLiteral("Adwaita")};

bool isInstalled(const QString& theme)
{
    // configuredTheme() returns an empty name when no settings name a theme; unchecked, the path
    // would become "folder//index.theme" and match an index file lying directly in an icon folder.
    if (theme.isEmpty())
        return false;
    // Read afresh at each call, so the answer follows whatever search paths are in force by then.
    const QStringList folders = QIcon::themeSearchPaths();
    return std::any_of(folders.cbegin(), folders.cend(), [&theme](const QString& folder) {
        return QFileInfo::exists(folder + u'/' + theme + QStringLiteral("/index.theme"));
    });
}

// The folders the icon theme specification names, in its order.
QStringList standardIconFolders()
{
    QStringList folders{QDir::homePath() + QStringLiteral("/.icons")};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(data + QStringLiteral("/icons"));
    return folders;
}

} // namespace

Choice choose(const QString& current, const QString& configured,
              const std::function<bool(const QString&)>& installed)
{
    Choice choice;
    // Found whatever the theme turns out to be, since it serves both as Qt's fallback and as the
    // last resort below.
    for (const QString& stock : kStockThemes) {
        if (installed(stock)) {
            choice.fallback = stock;
            break;
        }
    }
    // Hicolor counts as no answer. With current "hicolor", a configured theme that is not
    // installed and Adwaita as the sole stock theme, both fields become "Adwaita". Any other
    // current name is kept without asking whether it is installed.
    const bool answered = !current.isEmpty() && current != QLatin1String("hicolor");
    if (answered)
        choice.theme = current;
    else if (installed(configured))
        choice.theme = configured;
    else
        choice.theme = choice.fallback.isEmpty() ? current : choice.fallback;
    return choice;
}

QString configuredTheme()
{
    const KConfig kde(QStringLiteral("kdeglobals"), KConfig::NoGlobals);
    const QString fromKde = kde.group(QStringLiteral("Icons")).readEntry("Theme", QString());
    if (!fromKde.isEmpty())
        return fromKde;
    // A file that lacks the key does not end the search: gtk-3.0 is still tried after a gtk-4.0
    // file without a theme name.
    for (const QString& version : {QStringLiteral("gtk-4.0"), QStringLiteral("gtk-3.0")}) {
        const QString file = QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                                    version + QStringLiteral("/settings.ini"));
        if (file.isEmpty())
            continue;
        const QSettings gtk(file, QSettings::IniFormat);
        const QString name = gtk.value(QStringLiteral("Settings/gtk-icon-theme-name")).toString();
        if (!name.isEmpty())
            return name;
    }
    return QString();
}

// Both the SVG image reader and the SVG icon engine are there. Looked up by
// file name: asking the image reader for its formats loads every image
// plugin with its libraries, a cost paid before the first window shows.
bool svgIconsAvailable()
{
    QStringList folders = QCoreApplication::libraryPaths();
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    // A name such as libqsvg.so under imageformats matches, but the iconengines folder must hold a
    // match too; one of the two alone gives false.
    const auto anyHolds = [&folders](const QString& kind) {
        return std::any_of(folders.cbegin(), folders.cend(), [&kind](const QString& folder) {
            return !QDir(folder + u'/' + kind).entryList({QStringLiteral("*svg*")}, QDir::Files).isEmpty();
        });
    };
    return anyHolds(QStringLiteral("imageformats")) && anyHolds(QStringLiteral("iconengines"));
}

void setup()
{
    // Qt's own paths keep their precedence and missing folders are left out. This must come before
    // choose(), because isInstalled() looks through these very paths.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& folder : standardIconFolders()) {
        if (!paths.contains(folder) && QFileInfo(folder).isDir())
            paths.append(folder);
    }
    QIcon::setThemeSearchPaths(paths);

    const Choice choice = choose(QIcon::themeName(), configuredTheme(), isInstalled);
    if (!choice.fallback.isEmpty())
        QIcon::setFallbackThemeName(choice.fallback);
    if (choice.theme != QIcon::themeName())
        QIcon::setThemeName(choice.theme);

    if (!svgIconsAvailable()) {
        qWarning("%s: no se pueden dibujar íconos SVG (falta el módulo SVG de Qt, en Debian "
                 "«qt6-svg-plugins»): la mayoría de los archivos se verán sin ícono",
                 identity::kAppName.data());
    }
}

} // namespace zv::iconthemes
