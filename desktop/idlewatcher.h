#pragma once

// Tells its owner when the user has left keyboard and pointer alone for a
// number of minutes, and when input comes back afterwards.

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

Q_SIGNALS:
    void idle();
    void resumed();

private:
    void onTimeoutReached(int id);

    int m_timeoutId = -1;
};

} // namespace zv
