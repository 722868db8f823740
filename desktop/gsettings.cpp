// gsettings: a thin layer over GIO's settings API. Every check that GIO would
// otherwise answer by ending the process (a missing schema, a schema without a
// path, a value of another type) is made here first.

#include "desktop/gsettings.h"

#include <gio/gio.h>

#include <memory>

namespace zv::gsettings {

namespace {

// The deleters in this group let unique_ptr own GLib objects. unique_ptr skips its deleter for a
// null pointer, so none of them has to test for null, which the GLib release functions they call
// would not all accept.
struct ObjectUnref
{
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct SchemaUnref
{
    void operator()(GSettingsSchema* schema) const { g_settings_schema_unref(schema); }
};
struct KeyUnref
{
    void operator()(GSettingsSchemaKey* key) const { g_settings_schema_key_unref(key); }
};
struct VariantUnref
{
    void operator()(GVariant* variant) const { g_variant_unref(variant); }
};
// Frees a null-terminated string array together with its strings. The smart pointer is declared
// over gchar*, so what it holds is a gchar**.
struct StrvFree
{
    void operator()(gchar** strings) const { g_strfreev(strings); }
};

using SettingsPtr = std::unique_ptr<GSettings, ObjectUnref>;
using SchemaPtr = std::unique_ptr<GSettingsSchema, SchemaUnref>;
using KeyPtr = std::unique_ptr<GSettingsSchemaKey, KeyUnref>;
using VariantPtr = std::unique_ptr<GVariant, VariantUnref>;
using StrvPtr = std::unique_ptr<gchar*, StrvFree>;

// Used twice: as the schema that lists the paths of the custom shortcuts, and as the schema name
// reported for each of them.
const char kMediaKeys[] = "org.gnome.settings-daemon.plugins.media-keys";
const char kCustomBinding[] = "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";

// Returns an owned reference, or null when the schema is not installed or there is no schema
// source at all. TRUE makes the search go on into the parent sources, so schemas of every data
// directory are found.
SchemaPtr lookup(const QByteArray& id)
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return {};
    return SchemaPtr(g_settings_schema_source_lookup(source, id.constData(), TRUE));
}

// Whether the schema has the key, with values of the type; GIO ends the
// process when asked for a key that its schema lacks.
bool hasKey(GSettingsSchema* schema, const char* key, const GVariantType* type)
{
    if (!g_settings_schema_has_key(schema, key))
        return false;
    const KeyPtr settingsKey(g_settings_schema_get_key(schema, key));
    // The match is exact: a key holding a string list does not pass as a string key, so the typed
    // getters below never meet a value they cannot read.
    return g_variant_type_equal(g_settings_schema_key_get_value_type(settingsKey.get()), type);
}

// The settings object of a key of the given type, or null when the schema,
// the key or the type does not match.
SettingsPtr open(const QString& schema, const QString& key, const GVariantType* type)
{
    const QByteArray id = schema.toUtf8();
    const SchemaPtr found = lookup(id);
    // A relocatable schema has no path of its own to open it at.
    if (!found || !g_settings_schema_get_path(found.get())
        || !hasKey(found.get(), key.toUtf8().constData(), type))
        return {};
    // g_settings_new searches the same default source again by id, so the checks made on the
    // schema found above hold for the object created here.
    return SettingsPtr(g_settings_new(id.constData()));
}

// Whether GSettings would accept the path of a relocatable schema.
bool validPath(const QByteArray& path)
{
    // "/a/b/" passes, while "/a/b", "a/b/", "/a//b/" and an empty text do not. The paths come from
    // a settings value, so they must be tested before GIO sees them.
    return path.startsWith('/') && path.endsWith('/') && !path.contains("//");
}

// Appends one entry for each key that holds a string or string list with some non-blank text,
// whether or not it is a shortcut. A non-empty customName replaces the key's summary as the
// description. The schema must be the one the settings object was opened with, since both are
// asked about the same keys.
void collect(GSettings* settings, GSettingsSchema* schema, const QString& schemaText,
             const QString& customName, QList<Keybinding>* out)
{
    const StrvPtr keys(g_settings_schema_list_keys(schema));
    for (gchar** key = keys.get(); key && *key; ++key) {
        // This is the effective value: the schema's default counts when the user has set nothing.
        const VariantPtr value(g_settings_get_value(settings, *key));
        QStringList texts;
        if (g_variant_is_of_type(value.get(), G_VARIANT_TYPE_STRING)) {
            texts.append(QString::fromUtf8(g_variant_get_string(value.get(), nullptr)));
        } else if (g_variant_is_of_type(value.get(), G_VARIANT_TYPE_STRING_ARRAY)) {
            gsize count = 0;
            // Only the array is allocated; the strings in it belong to the variant. That is why it
            // is released with g_autofree and not StrvPtr, and why value must outlive the loop.
            g_autofree const gchar** strings = g_variant_get_strv(value.get(), &count);
            for (gsize i = 0; i < count; ++i)
                texts.append(QString::fromUtf8(strings[i]));
        } else {
            continue;
        }
        // Trimming only decides what is blank; the texts that remain keep their spaces. A list of
        // "<Super>d" and " " becomes just "<Super>d", and a key left with no text is dropped.
        texts.removeIf([](const QString& text) { return text.trimmed().isEmpty(); });
        if (texts.isEmpty())
            continue;
        QString description = customName;
        if (description.isEmpty()) {
            const KeyPtr schemaKey(g_settings_schema_get_key(schema, *key));
            // A key without a summary yields a null pointer here, which fromUtf8 turns into an
            // empty description.
            description = QString::fromUtf8(g_settings_schema_key_get_summary(schemaKey.get()));
        }
        out->append({schemaText, QString::fromUtf8(*key), description, texts});
    }
}

// Reads the list of paths first, then opens the relocatable schema once at each path. The result
// is empty when the list or the schema is missing, and a malformed path skips only its own
// shortcut.
QList<Keybinding> customKeybindings()
{
    QList<Keybinding> result;
    const std::optional<QStringList> paths =
        getStringList(QLatin1String(kMediaKeys), QStringLiteral("custom-keybindings"));
    const SchemaPtr schema = lookup(kCustomBinding);
    if (!paths || !schema)
        return result;
    for (const QString& path : *paths) {
        const QByteArray bytes = path.toUtf8();
        if (!validPath(bytes))
            continue;
        // A relocatable schema must be given a path here; the null argument before it selects the
        // default backend.
        const SettingsPtr settings(g_settings_new_full(schema.get(), nullptr, bytes.constData()));
        // Another desktop's schema of that id may name its shortcuts otherwise.
        QString name;
        if (hasKey(schema.get(), "name", G_VARIANT_TYPE_STRING)) {
            g_autofree gchar* text = g_settings_get_string(settings.get(), "name");
            name = QString::fromUtf8(text);
        }
        QList<Keybinding> collected;
        collect(settings.get(), schema.get(), QLatin1String(kMediaKeys), name, &collected);
        // collect returns the other text keys at this path as well, such as the name itself, so
        // only the one holding the key combination is kept.
        for (const Keybinding& binding : std::as_const(collected)) {
            if (binding.key == QLatin1String("binding"))
                result.append(binding);
        }
    }
    return result;
}

} // namespace

// Tests for presence only. The key's type and the schema's path are not looked at, so a getter can
// still return nothing for a key reported here.
bool schemaHasKey(const QString& schema, const QString& key)
{
    const SchemaPtr found = lookup(schema.toUtf8());
    return found && g_settings_schema_has_key(found.get(), key.toUtf8().constData());
}

// An empty optional means the key could not be read as a boolean, which is different from a stored
// false.
std::optional<bool> getBool(const QString& schema, const QString& key)
{
    const SettingsPtr settings = open(schema, key, G_VARIANT_TYPE_BOOLEAN);
    if (!settings)
        return std::nullopt;
    return g_settings_get_boolean(settings.get(), key.toUtf8().constData());
}

bool setBool(const QString& schema, const QString& key, bool value)
{
    const SettingsPtr settings = open(schema, key, G_VARIANT_TYPE_BOOLEAN);
    if (!settings)
        return false;
    const bool written = g_settings_set_boolean(settings.get(), key.toUtf8().constData(), value);
    // GSettings may pass a write to its backend asynchronously. Waiting here keeps the change from
    // being lost if the program ends right after the call.
    g_settings_sync();
    return written;
}

std::optional<QString> getString(const QString& schema, const QString& key)
{
    const SettingsPtr settings = open(schema, key, G_VARIANT_TYPE_STRING);
    if (!settings)
        return std::nullopt;
    g_autofree gchar* value = g_settings_get_string(settings.get(), key.toUtf8().constData());
    return QString::fromUtf8(value);
}

bool setString(const QString& schema, const QString& key, const QString& value)
{
    const SettingsPtr settings = open(schema, key, G_VARIANT_TYPE_STRING);
    if (!settings)
        return false;
    const bool written = g_settings_set_string(settings.get(), key.toUtf8().constData(),
                                               value.toUtf8().constData());
    g_settings_sync();
    return written;
}

std::optional<QStringList> getStringList(const QString& schema, const QString& key)
{
    const SettingsPtr settings = open(schema, key, G_VARIANT_TYPE_STRING_ARRAY);
    if (!settings)
        return std::nullopt;
    const StrvPtr values(g_settings_get_strv(settings.get(), key.toUtf8().constData()));
    QStringList result;
    for (gchar** value = values.get(); value && *value; ++value)
        result.append(QString::fromUtf8(*value));
    return result;
}

QList<Keybinding> keybindings()
{
    QList<Keybinding> result;
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return result;
    gchar** listed = nullptr;
    gchar** relocatable = nullptr;
    // Both arrays are handed to the caller and must be freed. Relocatable schemas are left out
    // because they have no path to open them at; the custom shortcuts are the one such case, read
    // separately at the end.
    g_settings_schema_source_list_schemas(source, TRUE, &listed, &relocatable);
    const StrvPtr ids(listed);
    g_strfreev(relocatable);
    for (gchar** id = ids.get(); id && *id; ++id) {
        const SchemaPtr schema(g_settings_schema_source_lookup(source, *id, TRUE));
        if (!schema)
            continue;
        // With a null path the schema's own path is used, which is valid only because these ids
        // come from the non-relocatable list.
        const SettingsPtr settings(g_settings_new_full(schema.get(), nullptr, nullptr));
        collect(settings.get(), schema.get(), QString::fromUtf8(*id), QString(), &result);
    }
    result.append(customKeybindings());
    return result;
}

} // namespace zv::gsettings
