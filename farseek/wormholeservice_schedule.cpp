// WormholeService: when scans start on their own. Once shortly after the
// specs are first set or changed, then on a ten-minute tick whose pace follows
// the power source, read from UPower and the power-profiles daemon on the
// system bus at each tick; while the system saves power, timed scans are left
// out (requested scans and those caused by folder changes still run).

#include "farseek/wormholeservice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace zv {

namespace {

constexpr int kBusTimeoutMs = 500;
constexpr double kLowCharge = 20.0;

// The property's value, or an invalid one on any failure (no system bus, no
// such service, an error, no answer within the time-out).
QVariant systemProperty(const QString& service, const QString& path, const QString& interface,
                        const QString& property)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << interface << property;
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, kBusTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    const QVariant value = reply.arguments().first();
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

void WormholeService::arm()
{
    if (!m_tickTimer.isActive())
        m_tickTimer.start();
    // Restarted by every change, so a burst of changes gives one scan.
    m_runTimer.start(m_ranOnce ? m_timing.laterRun : m_timing.firstRun);
}

void WormholeService::tick()
{
    // A tick during a scan would queue the next one for the moment this one
    // ends, with no gap at all; the gap counts from this scan's result.
    if (m_specs.isEmpty() || m_worker)
        return;
    const Power power = currentPower();
    if (power == Power::Saving)
        return;
    const int gap = power == Power::Mains ? m_timing.mainsGap : m_timing.batteryGap;
    if (!m_lastRun.isValid() || m_lastRun.elapsed() >= gap)
        run(false);
}

WormholeService::Power WormholeService::currentPower()
{
    const QString upower = QStringLiteral("org.freedesktop.UPower");
    const QVariant onBattery = systemProperty(upower, QStringLiteral("/org/freedesktop/UPower"), upower,
                                              QStringLiteral("OnBattery"));
    const QVariant charge = systemProperty(upower, QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice"),
                                           QStringLiteral("org.freedesktop.UPower.Device"),
                                           QStringLiteral("Percentage"));
    const QString profiles = QStringLiteral("org.freedesktop.UPower.PowerProfiles");
    QVariant profile = systemProperty(profiles, QStringLiteral("/org/freedesktop/UPower/PowerProfiles"),
                                      profiles, QStringLiteral("ActiveProfile"));
    if (!profile.isValid()) {
        // The daemon's name before it joined UPower's.
        const QString legacy = QStringLiteral("net.hadess.PowerProfiles");
        profile = systemProperty(legacy, QStringLiteral("/net/hadess/PowerProfiles"), legacy,
                                 QStringLiteral("ActiveProfile"));
    }
    if (profile.toString() == u"power-saver")
        return Power::Saving;
    if (!onBattery.toBool())
        return Power::Mains;
    const double percent = charge.isValid() ? charge.toDouble() : -1.0;
    return percent >= 0.0 && percent < kLowCharge ? Power::Saving : Power::Battery;
}

} // namespace zv
