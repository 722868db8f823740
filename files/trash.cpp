/*
 * Answers whether the desktop trash holds anything, whether a text names it, and which installed
 * program can show it. The item count comes from GIO when it knows one, otherwise from listing the
 * home trash folder. To show the trash, open() gathers candidate programs from GIO, lets
 * chooseOpener() pick one from plain values, and hands that choice to the launcher.
 */
#include "files/trash.h"

#include "files/launcher.h"

#include "common/desktopsession.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include <gio/gio.h>

namespace zv::trash {

namespace {

constexpr char kItemCount[] = "trash::item-count";

// Copies what the choice needs, so the result outlives the GIO object, whose reference stays with
// the caller. An application without an id gives an empty one, just as a null app does.
Opener openerOf(GAppInfo* app)
{
    if (!app)
        return {};
    return {QString::fromUtf8(g_app_info_get_id(app)), bool(g_app_info_supports_uris(app))};
}

// GIO's trash backend counts every trash of the user, also those on other
// disks; without it only the home trash can be looked at.
bool countFromGio(bool* empty)
{
    GFile* file = g_file_new_for_uri("trash:///");
    GFileInfo* info = g_file_query_info(file, kItemCount, G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
    g_object_unref(file);
    if (!info)
        return false;
    // An unchecked read of a missing attribute gives 0 and would pass for an empty trash; instead
    // the false sends isEmpty() to the folder itself.
    const bool known = g_file_info_has_attribute(info, kItemCount);
    if (known)
        *empty = g_file_info_get_attribute_uint32(info, kItemCount) == 0;
    g_object_unref(info);
    return known;
}

// A path written into a command line as one quoted argument: the quote,
// backslash, dollar and backtick are escaped inside the quotes and a percent
// sign is doubled, so that no character of the path becomes a field code or
// ends the argument.
QString quotedForCommand(const QString& path)
{
    QString out = QStringLiteral("\"");
    // For example, /opt/50% a$b becomes "/opt/50%% a\$b", the outer quotes included.
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c == QLatin1Char('$')
            || c == QLatin1Char('`'))
            out += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
        out += c;
    }
    return out + QLatin1Char('"');
}

} // namespace

QString filesDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Trash/files");
}

bool isEmpty()
{
    bool empty = true;
    if (countFromGio(&empty))
        return empty;
    // Hidden and System bring in dot files and broken links; a trash holding nothing else would
    // otherwise count as empty.
    return QDir(filesDir()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System
                                    | QDir::NoDotAndDotDot);
}

bool isTrashUrl(const QString& text)
{
    // QUrl gives the scheme in lower case, so " TRASH:/old " counts too, as does any address
    // inside the trash.
    return QUrl(text.trimmed(), QUrl::TolerantMode).scheme() == QLatin1String("trash");
}

QString chooseOpener(bool kdeSession, bool haveKioclient, const Opener& schemeHandler,
                     const Opener& folderHandler, const QList<Opener>& folderHandlers)
{
    if (kdeSession && haveKioclient)
        return QStringLiteral("kioclient");
    if (!schemeHandler.id.isEmpty())
        return schemeHandler.id;
    // The trash is handed over as a URL, so a folder program that takes only paths is passed over,
    // even when it is the default.
    if (!folderHandler.id.isEmpty() && folderHandler.supportsUris)
        return folderHandler.id;
    for (const Opener& handler : folderHandlers) {
        if (handler.supportsUris && !handler.id.isEmpty())
            return handler.id;
    }
    return {};
}

bool open(QString* error)
{
    const QString kioclient = QStandardPaths::findExecutable(QStringLiteral("kioclient"));

    GAppInfo* scheme = g_app_info_get_default_for_uri_scheme("trash");
    GAppInfo* folder = g_app_info_get_default_for_type("inode/directory", FALSE);
    GList* all = g_app_info_get_all_for_type("inode/directory");
    QList<Opener> handlers;
    for (GList* it = all; it; it = it->next)
        handlers.append(openerOf(G_APP_INFO(it->data)));
    const QString choice = chooseOpener(desktopsession::names(QLatin1StringView("KDE")), !kioclient.isEmpty(),
                                        openerOf(scheme), openerOf(folder), handlers);
    // The list owns a reference to each application; choice is a string of its own and stays valid
    // after they are released.
    g_list_free_full(all, g_object_unref);
    if (folder)
        g_object_unref(folder);
    if (scheme)
        g_object_unref(scheme);

    // This word is no desktop file id, so it is run as a command line instead of going to
    // openWithApp().
    if (choice == QLatin1String("kioclient")) {
        return launcher::openWithCommand(quotedForCommand(kioclient) + QStringLiteral(" exec %u"),
                                         QStringLiteral("trash:/"), error);
    }
    if (choice.isEmpty()) {
        if (error) {
            *error = QCoreApplication::translate(
                "zv::trash", "Ningún programa instalado sabe mostrar la papelera.");
        }
        return false;
    }
    return launcher::openWithApp(choice, QStringLiteral("trash:///"), error);
}

} // namespace zv::trash
