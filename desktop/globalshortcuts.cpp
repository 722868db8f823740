// GlobalShortcuts: the portal's Request/Response dance for CreateSession and
// BindShortcuts, and the Activated/Deactivated signals of the bound session.

#include "desktop/globalshortcuts.h"

#include "common/identity.h"
#include "desktop/portalrequest.h"
#include "desktop/shortcutconflicts.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QKeySequence>

namespace {

// One shortcut as the portal passes it: (sa{sv}).
struct PortalShortcut
{
    QString id;
    QVariantMap options;
};

// The order of the fields and the structure around them make the wire signature, so this operator
// and the reading one below must change together.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.options;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    // Options from an earlier use of the object must not mix with those read now.
    shortcut.options.clear();
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.options;
    argument.endStructure();
    return argument;
}

} // namespace

// The macro specialises a Qt template, so it stands at global scope, outside zv, and ahead of the
// first QVariant that carries the type.
Q_DECLARE_METATYPE(PortalShortcut)

namespace zv {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kIface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
// The only id this class binds. The bind answer and both signals are filtered by it.
const QString kShortcutId = QStringLiteral("peek");
// A name of its own makes connectToBus() open a connection apart from the shared sessionBus() one,
// so the application id registered in bind() belongs to this connection.
const QString kConnectionName = QStringLiteral("quenmark-zlv-shortcuts");

// Function keys, letters and digits are computed from their distance to the first key of their
// range: Key_F5 is 4 after Key_F1 and gives "F5", Key_C is 2 after Key_A and gives "c".
QString keyName(Qt::Key key)
{
    if (key == Qt::Key_Space)
        return QStringLiteral("space");
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return QStringLiteral("F%1").arg(int(key) - int(Qt::Key_F1) + 1);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(u'a' + (int(key) - int(Qt::Key_A))));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(u'0' + (int(key) - int(Qt::Key_0))));
    return QKeySequence(key).toString(QKeySequence::PortableText).toLower();
}

} // namespace

// QDBusConnection has no default constructor; the empty name gives an unconnected placeholder,
// which bind() recognises and replaces. Both types are registered here, before a message can carry
// them: the list needs its own registration because BindShortcuts takes an array.
GlobalShortcuts::GlobalShortcuts(QObject* parent)
    : QObject(parent), m_connection(QString())
{
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
}

GlobalShortcuts::~GlobalShortcuts() = default;

// Runs on the shared bus and leaves m_connection alone. The version's value does not matter here:
// a reply that is not an error shows that the interface exists. Blocks for up to 2000 ms on that
// read.
bool GlobalShortcuts::available()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (!bus.interface()->isServiceRegistered(kService).value())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << kIface << QStringLiteral("version");
    const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

// Turns a shortcut in the desktop's native notation into the portal's: where that notation is
// English, "Ctrl+Shift+Space" becomes "CTRL+SHIFT+space". Text that gives no key sequence returns
// an empty string, which onSessionResponse() takes as no preference.
QString GlobalShortcuts::toPortalTrigger(const QString& sequence)
{
    const QKeySequence keys = QKeySequence::fromString(sequence, QKeySequence::NativeText);
    if (keys.isEmpty())
        return {};
    // Only the first chord counts: "Ctrl+K, Ctrl+C" gives "CTRL+k".
    const QKeyCombination combination = keys[0];
    const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
    QStringList parts;
    if (mods & Qt::ControlModifier)
        parts << QStringLiteral("CTRL");
    if (mods & Qt::AltModifier)
        parts << QStringLiteral("ALT");
    if (mods & Qt::ShiftModifier)
        parts << QStringLiteral("SHIFT");
    if (mods & Qt::MetaModifier)
        parts << QStringLiteral("LOGO");
    parts << keyName(combination.key());
    return parts.join(u'+');
}

QString GlobalShortcuts::requestPath(const QString& token) const
{
    return portalrequest::requestPath(m_connection, token);
}

// Starts a chain that goes on in the slots: CreateSession, onSessionResponse(), BindShortcuts,
// onBindResponse(), and ends in bound() or failed(). The trigger and the description are kept in
// members because they are first needed once the session exists.
void GlobalShortcuts::bind(const QString& sequence, const QString& description)
{
    m_preferredTrigger = toPortalTrigger(sequence);
    m_description = description;
    // Done once per connection: repeating the two signal subscriptions on every bind() could
    // deliver each key press more than once.
    if (!m_connection.isConnected()) {
        m_connection = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnectionName);
        QDBusMessage reg = QDBusMessage::createMethodCall(
            kService, kPath, QStringLiteral("org.freedesktop.host.portal.Registry"),
            QStringLiteral("Register"));
        reg << QString(identity::kAppId) << QVariantMap();
        // Waits, for at most 3000 ms, so that the registration comes before the first portal
        // request on this connection. The reply is not examined: the chain goes on even where the
        // registry is absent.
        m_connection.call(reg, QDBus::Block, 3000);
        m_connection.connect(kService, kPath, kIface, QStringLiteral("Activated"), this,
                             SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
        m_connection.connect(kService, kPath, kIface, QStringLiteral("Deactivated"), this,
                             SLOT(onDeactivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    }
    const QString token = portalrequest::newToken();
    // Subscribed before the call is sent, since the answer is a signal and would be lost if it
    // came first.
    m_connection.connect(kService, requestPath(token), kRequest, QStringLiteral("Response"), this,
                         SLOT(onSessionResponse(uint, QVariantMap)));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kIface, QStringLiteral("CreateSession"));
    // Two separate tokens: the first names the request object whose Response is awaited, the
    // second the session object.
    call << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("session_handle_token"), portalrequest::newToken()}};
    send(call);
}

// Reports only that the call itself failed or got no reply within 10000 ms. The result of the
// request comes separately, as a Response signal, so time the user spends in a portal dialog after
// that reply does not count here.
void GlobalShortcuts::send(const QDBusMessage& message)
{
    auto* watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(message, 10000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* w) {
                if (w->isError())
                    Q_EMIT failed(w->error().message());
                w->deleteLater();
            });
}

void GlobalShortcuts::onSessionResponse(uint response, const QVariantMap& results)
{
    // Zero is the portal's code for success; any other ends the chain before BindShortcuts.
    if (response != 0) {
        Q_EMIT failed(QStringLiteral("CreateSession: %1").arg(response));
        return;
    }
    // Kept as plain text, for comparison with the path in each activation signal; BindShortcuts
    // gets it wrapped as an object path.
    m_sessionHandle = results.value(QStringLiteral("session_handle")).toString();
    const QString token = portalrequest::newToken();
    m_connection.connect(kService, requestPath(token), kRequest, QStringLiteral("Response"), this,
                         SLOT(onBindResponse(uint, QVariantMap)));
    PortalShortcut shortcut{kShortcutId, {{QStringLiteral("description"), m_description}}};
    // Without a preference the key is left out rather than sent empty.
    if (!m_preferredTrigger.isEmpty())
        shortcut.options.insert(QStringLiteral("preferred_trigger"), m_preferredTrigger);
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kIface, QStringLiteral("BindShortcuts"));
    // In order: the session, an array with the one shortcut, no parent window, and the request's
    // options.
    call << QVariant::fromValue(QDBusObjectPath(m_sessionHandle))
         << QVariant::fromValue(QList<PortalShortcut>{shortcut}) << QString()
         << QVariantMap{{QStringLiteral("handle_token"), token}};
    send(call);
}

void GlobalShortcuts::onBindResponse(uint response, const QVariantMap& results)
{
    if (response != 0) {
        Q_EMIT failed(QStringLiteral("BindShortcuts: %1").arg(response));
        return;
    }
    QList<PortalShortcut> shortcuts;
    const QVariant value = results.value(QStringLiteral("shortcuts"));
    // A nested D-Bus value of a custom type usually arrives still packed in a QDBusArgument and is
    // unpacked by the operator above; the second branch takes a list that is already converted.
    // With neither, the list stays empty.
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> shortcuts;
    else if (value.canConvert<QList<PortalShortcut>>())
        shortcuts = value.value<QList<PortalShortcut>>();
    // Stays empty when the answer does not list the id; bound() is emitted even then, so its
    // receiver must expect an empty trigger.
    QString trigger;
    for (const PortalShortcut& s : std::as_const(shortcuts)) {
        if (s.id == kShortcutId)
            trigger = shortcutconflicts::fromTriggerDescription(
                s.options.value(QStringLiteral("trigger_description")).toString());
    }
    Q_EMIT bound(trigger);
}

void GlobalShortcuts::onActivated(const QDBusObjectPath& session, const QString& shortcutId,
                                  qulonglong, const QVariantMap&)
{
    // The subscription names no session, so the handle is compared here. Once a later bind() has
    // stored a new handle, signals of the earlier session are ignored.
    if (session.path() == m_sessionHandle && shortcutId == kShortcutId)
        Q_EMIT activated();
}

void GlobalShortcuts::onDeactivated(const QDBusObjectPath& session, const QString& shortcutId,
                                    qulonglong, const QVariantMap&)
{
    // The same test as for activation, so that a release is reported only for the session and
    // shortcut whose press would be.
    if (session.path() == m_sessionHandle && shortcutId == kShortcutId)
        Q_EMIT deactivated();
}

} // namespace zv
