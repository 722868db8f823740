// IdleWatcher over KIdleTime.

#include "desktop/idlewatcher.h"

#include <KIdleTime>

namespace zv {

IdleWatcher::IdleWatcher(QObject* parent)
    : QObject(parent)
{
    KIdleTime* idleTime = KIdleTime::instance();
    connect(idleTime, &KIdleTime::timeoutReached, this,
            [this](int id, int) { onTimeoutReached(id); });
    connect(idleTime, &KIdleTime::resumingFromIdle, this, &IdleWatcher::resumed);
}

IdleWatcher::~IdleWatcher()
{
    setTimeout(0);
}

void IdleWatcher::setTimeout(int minutes)
{
    KIdleTime* idleTime = KIdleTime::instance();
    if (m_timeoutId >= 0)
        idleTime->removeIdleTimeout(m_timeoutId);
    m_timeoutId = minutes > 0 ? idleTime->addIdleTimeout(minutes * 60000) : -1;
}

void IdleWatcher::onTimeoutReached(int id)
{
    if (id != m_timeoutId || m_timeoutId < 0)
        return;
    KIdleTime::instance()->catchNextResumeEvent();
    Q_EMIT idle();
}

} // namespace zv
