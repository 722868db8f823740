#pragma once

// The session a benchmark runs the program in: a virtual X screen (Xvfb,
// 1280x800), a window manager (openbox) and a session bus.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

namespace zvbench {

// Xvfb, openbox and a session bus, ended in reverse order.
class Session
{
public:
    bool start()
    {
        m_xvfb.setProcessChannelMode(QProcess::SeparateChannels);
        m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp")});
        if (!m_xvfb.waitForStarted(10000) || !m_xvfb.waitForReadyRead(10000))
            return false;
        display = ':' + m_xvfb.readLine().trimmed();
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
        if (!m_bus.waitForStarted(10000) || !m_bus.waitForReadyRead(10000))
            return false;
        bus = m_bus.readLine().trimmed();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        m_windowManager.setProcessEnvironment(environment);
        m_windowManager.setStandardOutputFile(QProcess::nullDevice());
        m_windowManager.setStandardErrorFile(QProcess::nullDevice());
        m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!m_windowManager.waitForStarted(10000))
            return false;
        QThread::msleep(1000);
        return true;
    }
    ~Session()
    {
        for (QProcess* p : {&m_windowManager, &m_bus, &m_xvfb}) {
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
        }
    }

    QByteArray display;
    QByteArray bus;

private:
    QProcess m_xvfb;
    QProcess m_bus;
    QProcess m_windowManager;
};

} // namespace zvbench
