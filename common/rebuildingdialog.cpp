#include "common/rebuildingdialog.h"

#include <QEvent>

namespace zv {

bool RebuildingDialog::event(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange)
        return QDialog::event(event);
    // A window opened from this one hears of the change as a window of its own.
    changeEvent(event);
    return true;
}

void RebuildingDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || m_rebuildPending)
        return;
    m_rebuildPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_rebuildPending = false;
            rebuild();
        },
        Qt::QueuedConnection);
}

} // namespace zv
