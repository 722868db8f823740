#include "files/launcher.h"

#include "files/processscope.h"
#include "files/trash.h"

#include "common/regularfile.h"
#include "common/textdirection.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <KConfigGroup>
#include <KDesktopFile>

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace zv::launcher {

namespace {

constexpr char kGroup[] = "Desktop Entry";

QString takeString(gchar* text)
{
    const QString out = text ? QString::fromUtf8(text) : QString();
    g_free(text);
    return out;
}

QString messageOf(const GError* error)
{
    return error ? QString::fromUtf8(error->message) : QString();
}

bool readWithGLib(const QByteArray& text, DesktopEntry* entry)
{
    GKeyFile* file = g_key_file_new();
    GError* error = nullptr;
    const bool loaded = g_key_file_load_from_data(file, text.constData(), gsize(text.size()),
                                                  G_KEY_FILE_KEEP_TRANSLATIONS, &error);
    g_clear_error(&error);
    if (loaded && g_key_file_has_group(file, kGroup)) {
        const auto plain = [file](const char* key) {
            return takeString(g_key_file_get_string(file, kGroup, key, nullptr));
        };
        const auto localised = [file](const char* key) {
            return takeString(g_key_file_get_locale_string(file, kGroup, key, nullptr, nullptr));
        };
        entry->valid = true;
        entry->type = plain("Type");
        entry->name = localised("Name");
        entry->icon = localised("Icon");
        entry->emptyIcon = plain("EmptyIcon");
        entry->url = plain("URL");
        entry->exec = plain("Exec");
    }
    g_key_file_free(file);
    return loaded;
}

// GLib's parser refuses files with small syntax or encoding slips that other
// desktops accept; KDE's reader is more forgiving.
DesktopEntry readWithKde(const QString& path)
{
    DesktopEntry entry;
    if (!KDesktopFile::isDesktopFile(path))
        return entry;
    const KDesktopFile file(QFileInfo(path).absoluteFilePath());
    entry.type = file.readType();
    if (entry.type.isEmpty())
        return {};
    entry.valid = true;
    entry.name = file.readName();
    entry.icon = file.readIcon();
    entry.url = file.readUrl();
    const KConfigGroup group = file.desktopGroup();
    entry.emptyIcon = group.readEntry("EmptyIcon", QString());
    entry.exec = group.readEntry("Exec", QString());
    return entry;
}

struct SpawnNote
{
    QString program;
};

void onSpawned(GDesktopAppInfo*, GPid pid, gpointer data)
{
    const auto* note = static_cast<const SpawnNote*>(data);
    scope::moveToOwnScope(qint64(pid), note->program);
}

// The one road by which programs are spawned, so that every one of them
// lands in a scope of its own. GIO expands the field codes of the command
// and hands each URI over as one argument; no shell is involved.
bool launchScoped(GAppInfo* app, const QStringList& uris, GError** error)
{
    if (!G_IS_DESKTOP_APP_INFO(app))
        return g_app_info_launch(app, nullptr, nullptr, error);

    SpawnNote note;
    note.program = QString::fromUtf8(g_app_info_get_id(app));
    if (note.program.endsWith(QLatin1String(".desktop")))
        note.program.chop(8);
    if (note.program.isEmpty())
        note.program = QString::fromUtf8(g_app_info_get_executable(app));

    GList* list = nullptr;
    for (const QString& uri : uris)
        list = g_list_append(list, g_strdup(uri.toUtf8().constData()));
    GAppLaunchContext* context = g_app_launch_context_new();
    const gboolean ok = g_desktop_app_info_launch_uris_as_manager(
        G_DESKTOP_APP_INFO(app), list, context, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
        &onSpawned, &note, error);
    g_object_unref(context);
    g_list_free_full(list, g_free);
    return ok;
}

bool isApplication(const DesktopEntry& entry)
{
    return entry.valid && entry.type == QLatin1String("Application");
}

// The caller asks the user before an untrusted program launcher runs and
// marks it trusted; one that reached us without that answer, directly or as
// the target of a link launcher, is refused rather than run unasked.
bool refusedAsUntrusted(const QString& path, const DesktopEntry& entry, QString* error)
{
    if (!isApplication(entry) || isTrusted(path))
        return false;
    if (error)
        *error = path;
    return true;
}

bool openLink(const DesktopEntry& entry, QString* error)
{
    if (trash::isTrashUrl(entry.url))
        return trash::open(error);
    const QUrl url = QUrl::fromUserInput(entry.url, QString(), QUrl::AssumeLocalFile);
    if (url.isValid()) {
        if (url.isLocalFile()) {
            const QString local = url.toLocalFile();
            if (refusedAsUntrusted(local, read(local), error))
                return false;
        }
        if (openWithDefault(url.toString()) || QDesktopServices::openUrl(url))
            return true;
    }
    if (error)
        *error = entry.url;
    return false;
}

// The program a command line starts, as written; empty when there is none.
QString programOf(const QString& exec)
{
    gint argc = 0;
    gchar** argv = nullptr;
    QString program;
    if (g_shell_parse_argv(exec.toUtf8().constData(), &argc, &argv, nullptr) && argc > 0)
        program = QString::fromUtf8(argv[0]);
    g_strfreev(argv);
    return program;
}

// GIO refuses a launcher above all when its program is not installed, and
// says only that it refused: the user is told which program is missing.
QString refusalOf(const DesktopEntry& entry)
{
    const QString program = programOf(entry.exec);
    if (program.isEmpty())
        return QStringLiteral("Exec");
    gchar* found = g_find_program_in_path(program.toUtf8().constData());
    const bool installed = found != nullptr;
    g_free(found);
    if (installed)
        return QStringLiteral("Exec");
    // A command, by name or path, reads left to right in any sentence.
    return QCoreApplication::translate("zv::launcher", "No se encontró el programa «%1».")
        .arg(isolatedPath(program));
}

bool startApplication(const QString& path, const DesktopEntry& entry, QString* error)
{
    GDesktopAppInfo* app = g_desktop_app_info_new_from_filename(QFile::encodeName(path).constData());
    if (!app) {
        if (error)
            *error = refusalOf(entry);
        return false;
    }
    GError* gerror = nullptr;
    const bool ok = launchScoped(G_APP_INFO(app), {}, &gerror);
    if (!ok && error)
        *error = messageOf(gerror);
    g_clear_error(&gerror);
    g_object_unref(app);
    return ok;
}

} // namespace

std::optional<DesktopEntry> readAnyThread(const QString& path)
{
    // Only a regular file is read: a launcher named after a fifo or a device
    // would hold the reader for ever.
    QFile file;
    if (!openRegularFile(file, path, nullptr))
        return DesktopEntry{};
    DesktopEntry entry;
    if (readWithGLib(file.readAll(), &entry))
        return entry;
    return std::nullopt;
}

DesktopEntry read(const QString& path)
{
    std::optional<DesktopEntry> entry = readAnyThread(path);
    return entry ? std::move(*entry) : readWithKde(path);
}

bool launch(const QString& path, QString* error)
{
    const DesktopEntry entry = read(path);
    if (!entry.valid) {
        if (error)
            *error = QStringLiteral("Desktop Entry");
        return false;
    }
    if (entry.type == QLatin1String("Link"))
        return openLink(entry, error);
    if (refusedAsUntrusted(path, entry, error))
        return false;
    return startApplication(path, entry, error);
}

bool isTrusted(const QString& path)
{
    return QFileInfo(path).isExecutable();
}

bool markTrusted(const QString& path, QString* error)
{
    QFile file(path);
    if (file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool openWithDefault(const QString& pathOrUrl)
{
    const QUrl url = QUrl::fromUserInput(pathOrUrl, QString(), QUrl::AssumeLocalFile);
    if (!url.isValid())
        return false;
    GAppInfo* app = nullptr;
    if (url.isLocalFile()) {
        GFile* file = g_file_new_for_path(QFile::encodeName(url.toLocalFile()).constData());
        app = g_file_query_default_handler(file, nullptr, nullptr);
        g_object_unref(file);
    } else {
        app = g_app_info_get_default_for_uri_scheme(url.scheme().toUtf8().constData());
    }
    if (!app)
        return false;
    GError* gerror = nullptr;
    const bool ok = launchScoped(app, {url.toString(QUrl::FullyEncoded)}, &gerror);
    g_clear_error(&gerror);
    g_object_unref(app);
    return ok;
}

bool openWithApp(const QString& appId, const QString& uri, QString* error)
{
    GDesktopAppInfo* app = g_desktop_app_info_new(appId.toUtf8().constData());
    if (!app) {
        if (error)
            *error = appId;
        return false;
    }
    GError* gerror = nullptr;
    const bool ok = launchScoped(G_APP_INFO(app), {uri}, &gerror);
    if (!ok && error)
        *error = gerror ? messageOf(gerror) : appId;
    g_clear_error(&gerror);
    g_object_unref(app);
    return ok;
}

bool openWithCommand(const QString& commandLine, const QString& uri, QString* error)
{
    GError* gerror = nullptr;
    GAppInfo* app = g_app_info_create_from_commandline(commandLine.toUtf8().constData(), nullptr,
                                                       G_APP_INFO_CREATE_SUPPORTS_URIS, &gerror);
    const bool ok = app && launchScoped(app, {uri}, &gerror);
    if (!ok && error)
        *error = gerror ? messageOf(gerror) : commandLine;
    g_clear_error(&gerror);
    if (app)
        g_object_unref(app);
    return ok;
}

} // namespace zv::launcher
