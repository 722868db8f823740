#pragma once

// A window manager (openbox unless another is named) on the test's X server,
// for tests whose windows must be managed as in a session: started, asked
// whether it has taken the screen yet, and stopped.

#include "support/common_tool.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace zvtest {

class WindowManager
{
public:
    // False when the program did not start. Compositing stays off where the
    // window manager has a switch for it: what is tested is its stacking.
    bool start(const QString& program = QStringLiteral("openbox"))
    {
        QStringList args;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (program == QLatin1String("openbox")) {
            args = {QStringLiteral("--sm-disable")};
        } else if (program == QLatin1String("xfwm4")) {
            args = {QStringLiteral("--replace"), QStringLiteral("--compositor=off")};
        } else if (program == QLatin1String("kwin_x11")) {
            args = {QStringLiteral("--replace")};
            environment.insert(QStringLiteral("KWIN_COMPOSE"), QStringLiteral("N"));
        } else if (program == QLatin1String("metacity")) {
            args = {QStringLiteral("--replace"), QStringLiteral("--sm-disable"),
                    QStringLiteral("--compositor=none")};
        } else {
            args = {QStringLiteral("--replace"), QStringLiteral("--sm-disable"),
                    QStringLiteral("--no-composite")};
        }
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(program, args);
        return m_process.waitForStarted();
    }

    // Whether a window manager has announced itself on the root window.
    static bool runs()
    {
        return runTool(QStringLiteral("xprop"),
                       {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, 5000)
            .out.contains("window id");
    }

    // The name the running window manager gives itself ("Openbox", "KWin"),
    // empty while none runs: the root keeps naming the check window of one
    // that has quit, but that window is gone.
    static QString runningName()
    {
        const QByteArray root =
            runTool(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, 5000)
                .out;
        const qsizetype hash = root.indexOf('#');
        if (hash < 0)
            return {};
        const QString id = QString::fromLatin1(root.mid(hash + 1)).trimmed();
        const QByteArray name =
            runTool(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_NAME")}, 5000)
                .out;
        const qsizetype quote = name.indexOf('"');
        return quote < 0 ? QString()
                         : QString::fromUtf8(name.mid(quote + 1)).section(u'"', 0, 0);
    }

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};

} // namespace zvtest
