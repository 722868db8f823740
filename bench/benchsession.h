#pragma once

// The session a benchmark runs the program in: a virtual X screen (Xvfb,
// 1280x800 unless asked otherwise), a window manager (openbox) and a session
// bus.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QThread>

#include <unistd.h>

#include <utility>

namespace zvbench {

// Xvfb, openbox and a session bus, ended in reverse order.
class Session
{
public:
    bool start(QSize screen = QSize(1280, 800))
    {
        m_xvfb.setProcessChannelMode(QProcess::SeparateChannels);
        const QString mode = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
        m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-screen"), QStringLiteral("0"), mode,
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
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

    // What the program is started with in this session, in a home folder of its own.
    QProcessEnvironment programEnvironment(const QString& home) const
    {
        QProcessEnvironment environment;
        for (const char* name : {"PATH", "LANG", "USER", "LOGNAME"}) {
            if (qEnvironmentVariableIsSet(name))
                environment.insert(QLatin1String(name), qEnvironmentVariable(name));
        }
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/.runtime"));
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(bus));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return environment;
    }

    QByteArray display;
    QByteArray bus;

private:
    QProcess m_xvfb;
    QProcess m_bus;
    QProcess m_windowManager;
};

// utime + stime of a process in milliseconds.
inline double cpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// When a process last worked: it counts as working while it used a fifth of a
// core or more over the last 100 ms. A start has settled once it has been
// quiet for kQuietMs.
class CpuActivity
{
public:
    static constexpr qint64 kQuietMs = 500;

    explicit CpuActivity(qint64 pid) : m_pid(pid) {}

    // Takes a sample at now (milliseconds on the caller's clock) and returns
    // the last time the process was found working.
    qint64 sample(qint64 now)
    {
        m_samples.append({now, cpuMs(m_pid)});
        while (m_samples.size() > 2 && m_samples.at(1).first <= now - kWindowMs)
            m_samples.removeFirst();
        if (m_samples.last().second - m_samples.first().second >= kWindowCpuMs)
            m_lastActive = now;
        return m_lastActive;
    }

    qint64 lastActive() const { return m_lastActive; }

private:
    static constexpr qint64 kWindowMs = 100;
    static constexpr double kWindowCpuMs = 20;

    qint64 m_pid;
    QList<std::pair<qint64, double>> m_samples; // (time, CPU time)
    qint64 m_lastActive = 0;
};

// A program run in that environment whose output nobody reads.
inline void runQuietly(QProcess& process, const QProcessEnvironment& environment)
{
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

// Whether a window of the process is shown on the display of that environment.
inline bool windowMapped(const QProcessEnvironment& environment, qint64 pid)
{
    QProcess search;
    runQuietly(search, environment);
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--pid"), QString::number(pid),
                                             QStringLiteral("--class"), QStringLiteral(".")});
    return search.waitForFinished(5000) && search.exitStatus() == QProcess::NormalExit && search.exitCode() == 0;
}

} // namespace zvbench
