#pragma once

// Single keys of other programs' GSettings schemas, and every shortcut-like key
// of the installed schemas. A schema or key that is not installed is an
// ordinary empty answer, and every write has reached the settings backend
// when the call returns.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zv::gsettings {

// One settings key holding shortcut texts.
struct Keybinding
{
    QString schema;
    QString key;
    QString description; // the custom shortcut's name, else the key's summary
    QStringList bindings; // its non-blank values, in stored order
};

bool schemaHasKey(const QString& schema, const QString& key);
std::optional<bool> getBool(const QString& schema, const QString& key);
bool setBool(const QString& schema, const QString& key, bool value);
std::optional<QString> getString(const QString& schema, const QString& key);
bool setString(const QString& schema, const QString& key, const QString& value);
std::optional<QStringList> getStringList(const QString& schema, const QString& key);
// Every string or string-list key of the installed schemas with a non-blank
// value, then the desktop's custom shortcuts.
QList<Keybinding> keybindings();

} // namespace zv::gsettings
