#pragma once

// A headless sway of one test alone, in the harness's private runtime folder,
// started before the application object so that the test runs on Qt's
// Wayland platform; stopped with the object.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace zvtest {

class HeadlessSway
{
public:
    ~HeadlessSway();

    // Plain C and POSIX only: no Qt application object exists yet. On success
    // WAYLAND_DISPLAY and SWAYSOCK name this sway, with one output HEADLESS-1
    // at 1280x800.
    bool start();
    QByteArray whyNot() const { return m_whyNot; }
    // Under CI (the variable CI set) every tool of the build root is there, so
    // a compositor that does not start is a failure, not a reason to skip.
    static bool mustStart() { return !qEnvironmentVariableIsEmpty("CI"); }

    // Through swaymsg, once the application runs.
    static bool message(const QStringList& arguments);
    // Whether sway lists a window of that process among its views
    // (toplevels); layer surfaces never appear there.
    static bool listsAViewOf(qint64 pid);
    // Puts the output at that place with that resolution, as a changed mode.
    static bool setOutput(const QString& name, const QSize& size, int x = 0, int y = 0);

private:
    pid_t m_pid = -1;
    QByteArray m_whyNot;
};

} // namespace zvtest
