#include "support/app_vncoutputs.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QScreen>
#include <QTest>

#include <algorithm>

namespace zvtest {

namespace {

constexpr int kWaitMs = 10000;

bool readExactly(QLocalSocket& socket, qint64 size, QByteArray* data)
{
    data->clear();
    while (data->size() < size) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(kWaitMs))
            return false;
        data->append(socket.read(size - data->size()));
    }
    return true;
}

bool screensAre(QList<QRect> wanted)
{
    QList<QRect> present;
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        present.append(screen->geometry());
    const auto byPlace = [](const QRect& a, const QRect& b) {
        return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y());
    };
    std::sort(present.begin(), present.end(), byPlace);
    std::sort(wanted.begin(), wanted.end(), byPlace);
    return present == wanted;
}

// The viewer's side of the RFB handshake with the security type None.
bool handshake(QLocalSocket& socket, QString* error)
{
    QByteArray data;
    if (!readExactly(socket, 12, &data) || !data.startsWith("RFB ")) {
        *error = QStringLiteral("no RFB greeting");
        return false;
    }
    socket.write("RFB 003.008\n");
    if (!readExactly(socket, 1, &data) || !readExactly(socket, quint8(data.at(0)), &data)
        || !data.contains('\x01')) {
        *error = QStringLiteral("the server does not offer the security type None");
        return false;
    }
    socket.write(QByteArray(1, '\x01'));
    if (!readExactly(socket, 4, &data) || data != QByteArray(4, '\0')) {
        *error = QStringLiteral("the server refused the connection");
        return false;
    }
    socket.write(QByteArray(1, '\x01')); // shared session
    if (!readExactly(socket, 24, &data)) {
        *error = QStringLiteral("no server initialisation");
        return false;
    }
    QDataStream header(data.mid(20));
    quint32 nameLength = 0;
    header >> nameLength;
    return readExactly(socket, nameLength, &data);
}

} // namespace

bool layOutVncOutputs(const QList<QRect>& outputs, QString* error)
{
    QLocalSocket socket;
    socket.connectToServer(qEnvironmentVariable("ZV_VNC_SOCKET"));
    if (!socket.waitForConnected(kWaitMs)) {
        *error = socket.errorString();
        return false;
    }
    if (!handshake(socket, error))
        return false;

    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    // SetEncodings: the extended desktop size, which multi-monitor layouts need.
    out << quint8(2) << quint8(0) << quint16(1) << qint32(-308);
    QRect bounds;
    for (const QRect& output : outputs)
        bounds |= output;
    // SetDesktopSize.
    out << quint8(251) << quint8(0) << quint16(bounds.right() + 1) << quint16(bounds.bottom() + 1)
        << quint8(outputs.size()) << quint8(0);
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        const QRect& r = outputs.at(i);
        out << quint32(i + 1) << quint16(r.x()) << quint16(r.y()) << quint16(r.width())
            << quint16(r.height()) << quint32(0);
    }
    socket.write(message);
    socket.flush();
    if (!QTest::qWaitFor([&outputs] { return screensAre(outputs); }, kWaitMs)) {
        *error = QStringLiteral("the X server did not take the layout");
        return false;
    }
    return true;
}

} // namespace zvtest
