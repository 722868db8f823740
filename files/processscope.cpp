/*
 * Builds a unit name from the program and process id, then sends one blocking StartTransientUnit
 * call over the session bus to put the process into that unit. The streaming operators at the end
 * turn the two structs into D-Bus structures. Qt finds them through the meta type registration,
 * which must therefore come before the call is filled.
 */
#include "files/processscope.h"

#include "common/identity.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QRandomGenerator64>

namespace zv::scope {

namespace {

constexpr int kCallTimeoutMs = 2000;

void registerTypes()
{
    // The static's initialiser runs once, even when several threads arrive together; later calls
    // cost almost nothing.
    static const bool registered = [] {
        qDBusRegisterMetaType<UnitProperty>();
        qDBusRegisterMetaType<AuxUnit>();
        qDBusRegisterMetaType<QList<UnitProperty>>();
        qDBusRegisterMetaType<QList<AuxUnit>>();
        return true;
    }();
    Q_UNUSED(registered);
}

// systemd unit names allow few characters; a dash would end the name part,
// so it is escaped the way systemd itself escapes it.
QString escapedProgram(const QString& program)
{
    QString out;
    for (const QChar c : program) {
        const char16_t u = c.unicode();
        // Only ASCII letters and digits pass; anything else but the dash is dropped, so "my-app+"
        // becomes "my\x2dapp".
        const bool keep = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')
                          || (u >= '0' && u <= '9') || u == '.' || u == '_';
        if (keep)
            out += c;
        else if (u == '-')
            out += QLatin1String("\\x2d");
    }
    return out.isEmpty() ? QStringLiteral("programa") : out;
}

// The unit prefix is the program name with its dash turned into the
// underscore that unit names allow.
QString appPart()
{
    QString name = identity::kAppName;
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

} // namespace

QString unitName(const QString& program, qint64 pid)
{
    // The upper bound is exclusive: 1000 to 9998, so four digits without padding.
    const quint64 random = QRandomGenerator64::global()->bounded(quint64(1000), quint64(9999));
    return QStringLiteral("app-%1-%2-%3%4.scope")
        .arg(appPart(), escapedProgram(program), QString::number(pid), QString::number(random));
}

bool moveToOwnScope(qint64 pid, const QString& program)
{
    // The cast to uint below would turn a negative id into a large one.
    if (pid < 1)
        return false;
    registerTypes();

    // PIDs must be a list of uint (D-Bus "au"). The CollectMode lets systemd unload the scope even
    // after it failed.
    const QList<UnitProperty> properties{
        {QStringLiteral("PIDs"), QDBusVariant(QVariant::fromValue(QList<uint>{uint(pid)}))},
        {QStringLiteral("Slice"), QDBusVariant(QStringLiteral("app.slice"))},
        {QStringLiteral("CollectMode"), QDBusVariant(QStringLiteral("inactive-or-failed"))},
    };
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.systemd1"), QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("StartTransientUnit"));
    // The empty auxiliary list is still sent, since the method's signature requires it.
    call << unitName(program, pid) << QStringLiteral("fail") << QVariant::fromValue(properties)
         << QVariant::fromValue(QList<AuxUnit>{});
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kCallTimeoutMs);
    // A timeout also arrives as an error message, hence false.
    return reply.type() == QDBusMessage::ReplyMessage;
}

QDBusArgument& operator<<(QDBusArgument& arg, const UnitProperty& property)
{
    // The order of fields sets the signature, and reading must follow it.
    arg.beginStructure();
    arg << property.name << property.value;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, UnitProperty& property)
{
    arg.beginStructure();
    arg >> property.name >> property.value;
    arg.endStructure();
    return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const AuxUnit& unit)
{
    arg.beginStructure();
    arg << unit.name << unit.properties;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, AuxUnit& unit)
{
    arg.beginStructure();
    arg >> unit.name >> unit.properties;
    arg.endStructure();
    return arg;
}

} // namespace zv::scope
