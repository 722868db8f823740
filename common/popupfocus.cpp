#include "common/popupfocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWindow>

namespace zv {

// Where the platform makes the popup the active window, the editor hears of a
// window change, which may come only once the popup has closed again.
bool focusLentToPopup(const QEvent* focusOut)
{
    if (static_cast<const QFocusEvent*>(focusOut)->reason() == Qt::PopupFocusReason
        || QApplication::activePopupWidget() != nullptr)
        return true;
    const QWindow* now = QGuiApplication::focusWindow();
    return now && now->type() == Qt::Popup;
}

} // namespace zv
