#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>

// Gives each program started for the user a transient systemd scope of its
// own under "app.slice", so that it lives and is accounted apart from us.
namespace zv::scope {

// One unit property of StartTransientUnit, D-Bus (sv).
struct UnitProperty
{
    QString name;
    QDBusVariant value;
};

// One auxiliary unit, D-Bus (sa(sv)).
struct AuxUnit
{
    QString name;
    QList<UnitProperty> properties;
};

// "app-quenmark_zlv-<program>-<pid><four random digits>.scope"
QString unitName(const QString& program, qint64 pid);

// Asks the systemd user manager to move the process into a new scope; true
// when it accepted. Blocks for at most two seconds.
bool moveToOwnScope(qint64 pid, const QString& program);

QDBusArgument& operator<<(QDBusArgument& arg, const UnitProperty& property);
const QDBusArgument& operator>>(const QDBusArgument& arg, UnitProperty& property);
QDBusArgument& operator<<(QDBusArgument& arg, const AuxUnit& unit);
const QDBusArgument& operator>>(const QDBusArgument& arg, AuxUnit& unit);

} // namespace zv::scope

Q_DECLARE_METATYPE(zv::scope::UnitProperty)
Q_DECLARE_METATYPE(zv::scope::AuxUnit)
