/*
 * Points GSettings at a keyfile store and writes or reads single keys, directly through GIO or
 * with the command line tool. The environment must be set first, as GIO picks its backend and
 * schema folders once, at first use.
 */
#include "desktop_gsettings.h"

#include "support/common_tool.h"


#include <gio/gio.h>

namespace zvtest {

void useKeyfileBackend()
{
    qputenv("GSETTINGS_BACKEND", "keyfile");
    // Only the schemas of the system's packages, nothing from elsewhere.
    qputenv("XDG_DATA_DIRS", "/usr/share");
    qunsetenv("GSETTINGS_SCHEMA_DIR");
}

bool setStringList(const QString& schema, const QString& key, const QStringList& values)
{
    // Owns the UTF-8 text that the pointers in strings refer to, so it must live until the write
    // is done.
    QList<QByteArray> bytes;
    for (const QString& value : values)
        bytes.append(value.toUtf8());
    QList<const char*> strings;
    for (const QByteArray& b : std::as_const(bytes))
        strings.append(b.constData());
    // GIO finds the end of the list by this null; an empty list is the null alone.
    strings.append(nullptr);
    GSettings* settings = g_settings_new(schema.toUtf8().constData());
    const bool ok = g_settings_set_strv(settings, key.toUtf8().constData(), strings.constData());
    // Writes may still be pending when the setter returns; this waits for them, so another process
    // can read the value.
    g_settings_sync();
    g_object_unref(settings);
    return ok;
}

bool setRelocatableString(const QString& schema, const QString& path, const QString& key,
                          const QString& value)
{
    GSettings* settings =
        g_settings_new_with_path(schema.toUtf8().constData(), path.toUtf8().constData());
    const bool ok = g_settings_set_string(settings, key.toUtf8().constData(),
                                          value.toUtf8().constData());
    g_settings_sync();
    g_object_unref(settings);
    return ok;
}

QString gsettingsTool(const QString& schema, const QString& key)
{
    const Finished run = runTool(QStringLiteral("gsettings"), {QStringLiteral("get"), schema, key});
    return run.ended ? QString::fromUtf8(run.out).trimmed() : QStringLiteral("(no answer)");
}

} // namespace zvtest
