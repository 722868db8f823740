#pragma once

class QEvent;

namespace zv {

// Whether a focus-out only lends the focus to a popup, such as an editor's own
// context menu, which gives it back: what is half typed is not done yet.
bool focusLentToPopup(const QEvent* focusOut);

} // namespace zv
