// IdleWatcher over Mutter's idle monitor or KIdleTime.

#include "desktop/idlewatcher.h"

#include "desktop/nativedesktop_p.h"

#include <KIdleTime>

#include <QDBusConnection>
#include <QDBusMessage>

namespace zv {

namespace {

const QString kMutterService = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString kMutterPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
const QString kMutterIface = QStringLiteral("org.gnome.Mutter.IdleMonitor");

// The watch id the monitor answers, or 0 when it did not answer one.
uint mutterCall(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kMutterService, kMutterPath, kMutterIface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
    // The reply must hold exactly one uint. RemoveWatch returns no value, so it ends in 0 too,
    // which its caller ignores.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1
        || reply.arguments().constFirst().metaType() != QMetaType::fromType<uint>())
        return 0;
    return reply.arguments().constFirst().toUInt();
}

} // namespace

// The backend is chosen once, and every later call follows m_usesMutter.
IdleWatcher::IdleWatcher(QObject* parent)
    : QObject(parent), m_usesMutter(useMutter())
{
    if (m_usesMutter) {
        QDBusConnection::sessionBus().connect(kMutterService, kMutterPath, kMutterIface,
                                              QStringLiteral("WatchFired"), this,
                                              SLOT(onMutterWatchFired(uint)));
        return;
    }
    KIdleTime* idleTime = KIdleTime::instance();
    connect(idleTime, &KIdleTime::timeoutReached, this,
            [this](int id, int) { onTimeoutReached(id); });
    connect(idleTime, &KIdleTime::resumingFromIdle, this, &IdleWatcher::resumed);
}

IdleWatcher::~IdleWatcher()
{
    // Removes whatever is still registered, since both KIdleTime's shared instance and Mutter
    // outlive this object.
    setTimeout(0);
}

bool IdleWatcher::useMutter()
{
    // A substring test, so "ubuntu:GNOME" matches as well. The bus is asked only when the desktop
    // name fits.
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String("GNOME"),
                                                                Qt::CaseInsensitive)
           && nativedesktop::serviceAvailable(kMutterService);
}

void IdleWatcher::setTimeout(int minutes)
{
    if (m_usesMutter) {
        setMutterTimeout(minutes);
        return;
    }
    KIdleTime* idleTime = KIdleTime::instance();
    if (m_timeoutId >= 0)
        idleTime->removeIdleTimeout(m_timeoutId);
    // Five minutes become 300000 ms. Zero or less leaves -1, meaning no timeout; the old one is
    // already removed, so at most one is registered.
    m_timeoutId = minutes > 0 ? idleTime->addIdleTimeout(minutes * 60000) : -1;
}

void IdleWatcher::setMutterTimeout(int minutes)
{
    for (const uint watch : {m_idleWatch, m_activeWatch}) {
        if (watch != 0)
            mutterCall(QStringLiteral("RemoveWatch"), {watch});
    }
    m_idleWatch = 0;
    m_activeWatch = 0;
    // The monitor's method takes a 64-bit interval, so the minutes are widened before the
    // multiplication.
    if (minutes > 0)
        m_idleWatch = mutterCall(QStringLiteral("AddIdleWatch"), {qulonglong(minutes) * 60000});
}

void IdleWatcher::onMutterWatchFired(uint id)
{
    // Zero stands for "no watch" in both fields, so it must not be compared with them.
    if (id == 0)
        return;
    if (id == m_idleWatch) {
        // The idle watch stays: it fires again after the next idle period.
        m_activeWatch = mutterCall(QStringLiteral("AddUserActiveWatch"), {});
        Q_EMIT idle();
    } else if (id == m_activeWatch) {
        // An active watch fires only once, so its id is forgotten and the next idle period asks
        // for a new one.
        m_activeWatch = 0;
        Q_EMIT resumed();
    }
}

void IdleWatcher::onTimeoutReached(int id)
{
    // KIdleTime is shared by the whole process and reports other users' timeouts here too.
    if (id != m_timeoutId || m_timeoutId < 0)
        return;
    // KIdleTime announces a resume only after being asked, and only once, so this is repeated for
    // each idle period.
    KIdleTime::instance()->catchNextResumeEvent();
    Q_EMIT idle();
}

} // namespace zv
