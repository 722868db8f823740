#pragma once

// Tells its owner when the user has left keyboard and pointer alone for a
// number of minutes, and when input comes back afterwards. On GNOME the
// compositor's idle monitor serves it over D-Bus, elsewhere KIdleTime; the
// choice is made once, when the watcher is made.

#include <QObject>

namespace zv {

class IdleWatcher : public QObject
{
    Q_OBJECT

public:
    explicit IdleWatcher(QObject* parent = nullptr);
    ~IdleWatcher() override;

    // Replaces the current watch; minutes <= 0 switches watching off.
    void setTimeout(int minutes);

    static bool supported() { return true; }
    // GNOME with its compositor's idle monitor on the session bus.
    static bool useMutter();

Q_SIGNALS:
    void idle();
    void resumed();

private Q_SLOTS:
    void onMutterWatchFired(uint id);

private:
    void onTimeoutReached(int id);
    void setMutterTimeout(int minutes);

    int m_timeoutId = -1;
    bool m_usesMutter = false;
    uint m_idleWatch = 0;
    uint m_activeWatch = 0;
};

} // namespace zv
