// ColorPicker: the portal's PickColor request and its Response.

#include "desktop/colorpicker.h"

#include "desktop/nativedesktop_p.h"
#include "desktop/portalrequest.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>

namespace zv {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

} // namespace

ColorPicker::ColorPicker(QObject* parent) : QObject(parent) { }

// The service can be registered without offering the Screenshot interface, so its version property
// is read as well. An error reply, an empty one or a value that is not a number ends as false.
bool ColorPicker::available()
{
    if (!nativedesktop::serviceAvailable(kService))
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << kScreenshot << QStringLiteral("version");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
    // Version 2 brought PickColor.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
           && nativedesktop::unwrapped(reply.arguments().constFirst()).toUInt() > 1;
}

// Each pick gets a fresh token, and the request's object path follows from it. The path is kept so
// that the next pick can drop this subscription; otherwise a late answer to the first pick would
// reach onResponse() as if it belonged to the second.
void ColorPicker::pick()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString token = portalrequest::newToken();
    if (!m_requestPath.isEmpty())
        bus.disconnect(kService, m_requestPath, kRequest, QStringLiteral("Response"), this,
                       SLOT(onResponse(uint, QVariantMap)));
    // Subscribed before the call, so that a quick answer is not missed.
    m_requestPath = portalrequest::requestPath(bus, token);
    bus.connect(kService, m_requestPath, kRequest, QStringLiteral("Response"), this,
                SLOT(onResponse(uint, QVariantMap)));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kScreenshot, QStringLiteral("PickColor"));
    // The empty string names no parent window. The token must be the one the path above was built
    // from, or the Response arrives on a path nobody listens to.
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    bus.send(call);
}

void ColorPicker::onResponse(uint response, const QVariantMap& results)
{
    // A missing entry gives an invalid variant, which fails the conversion test below and is
    // reported as cancelled.
    const QVariant colour = results.value(QStringLiteral("color"));
    const QDBusArgument argument = colour.value<QDBusArgument>();
    // Anything but three channels is no colour to report.
    if (response != 0 || !colour.canConvert<QDBusArgument>()
        || argument.currentSignature() != QLatin1String("(ddd)")) {
        Q_EMIT cancelled();
        return;
    }
    double red = 0;
    double green = 0;
    double blue = 0;
    // The channels are fractions from 0 to 1 and are read in the order of the signature: (1.0,
    // 0.5, 0.0) becomes an opaque orange.
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    Q_EMIT picked(QColor::fromRgbF(float(red), float(green), float(blue), 1.0f));
}

} // namespace zv
