#pragma once

// A window manager (openbox) on the test's X server, for tests whose windows
// must be managed as in a session: started, asked whether it has taken the
// screen yet, and stopped.

#include "support/common_tool.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace zvtest {

class WindowManager
{
public:
    // False when openbox did not start.
    bool start()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        return m_process.waitForStarted();
    }

    // Whether a window manager has announced itself on the root window.
    static bool runs()
    {
        return runTool(QStringLiteral("xprop"),
                       {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, 5000)
            .out.contains("window id");
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }

private:
    QProcess m_process;
};

} // namespace zvtest
