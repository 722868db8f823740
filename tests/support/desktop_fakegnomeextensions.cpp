#include "desktop_fakegnomeextensions.h"

#include <QDBusMessage>

namespace zvtest {

namespace {

const QString kPath = QStringLiteral("/org/gnome/Shell/Extensions");
const QString kIface = QStringLiteral("org.gnome.Shell.Extensions");

} // namespace

const QList<FakeService::Method> FakeGnomeExtensions::kMethods{
    {kPath, kIface, QStringLiteral("GetExtensionInfo"), QStringLiteral("s"), QStringLiteral("a{sv}")},
    {kPath, kIface, QStringLiteral("EnableExtension"), QStringLiteral("s"), QStringLiteral("b")},
    {kPath, kIface, QStringLiteral("DisableExtension"), QStringLiteral("s"), QStringLiteral("b")},
};

FakeGnomeExtensions::FakeGnomeExtensions() : m_service(QStringLiteral("org.gnome.Shell.Extensions"))
{
    m_service.serveOnly(kMethods);
    m_service.setHandler([this](const QDBusMessage& call) {
        const QString uuid = call.arguments().value(0).toString();
        if (call.member() == u"GetExtensionInfo") {
            // An unknown extension gets an empty dictionary, as GNOME Shell
            // answers it.
            QVariantMap info;
            if (m_states.contains(uuid))
                info = {{QStringLiteral("uuid"), uuid}, {QStringLiteral("state"), double(m_states.value(uuid))}};
            return call.createReply(QVariant::fromValue(info));
        }
        if (m_refuse)
            return call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                         QStringLiteral("La extensión no se deja cambiar"));
        const bool enable = call.member() == u"EnableExtension";
        const bool known = m_states.contains(uuid);
        if (known)
            m_states.insert(uuid, enable ? 1 : 2);
        return call.createReply(known);
    });
}

void FakeGnomeExtensions::set(const QString& uuid, int state)
{
    m_service.locked([&] { m_states.insert(uuid, state); });
}

int FakeGnomeExtensions::state(const QString& uuid) const
{
    return m_service.locked([&] { return m_states.value(uuid, -1); });
}

void FakeGnomeExtensions::refuse()
{
    m_service.locked([this] { m_refuse = true; });
}

QStringList FakeGnomeExtensions::switches() const
{
    QStringList result;
    for (const FakeService::Call& call : m_service.calls()) {
        if (call.member != u"GetExtensionInfo")
            result << call.member.chopped(9) + u' ' + call.arguments.value(0).toString();
    }
    return result;
}

} // namespace zvtest
