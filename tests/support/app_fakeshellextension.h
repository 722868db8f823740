#pragma once

// A stand-in for the product's GNOME Shell extension on the private session
// bus: owns its service, answers (or ignores) Launch and records SetPeek. It
// runs on a thread of its own, so that a caller blocking on the GUI thread
// still gets its answer.

#include <QList>
#include <QThread>

namespace zvtest {

class ShellExtensionObject;

class FakeShellExtension
{
public:
    enum class LaunchReply { Answer, Never };

    explicit FakeShellExtension(LaunchReply launchReply = LaunchReply::Answer);
    ~FakeShellExtension();
    FakeShellExtension(const FakeShellExtension&) = delete;
    FakeShellExtension& operator=(const FakeShellExtension&) = delete;

    // Whether the service name was claimed.
    bool isRunning() const { return m_running; }
    int launchCount() const;
    // The argument of every SetPeek received, in order.
    QList<bool> peeks() const;

private:
    QThread m_thread;
    ShellExtensionObject* m_object = nullptr;
    bool m_running = false;
};

} // namespace zvtest
