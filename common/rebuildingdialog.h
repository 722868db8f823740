#pragma once

#include <QDialog>

namespace zv {

// A dialog that builds its contents in code and builds them anew when the
// interface language changes, so that every text comes from the new catalogue.
// One switch of language sends a burst of change events (one per translator
// removed and installed); the rebuild runs once, after the burst.
class RebuildingDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

protected:
    // Keeps what the user has chosen so far, then builds the contents again.
    virtual void rebuild() = 0;
    // The contents to be built anew are not told of the change: retranslating
    // them first, once per translator swapped, would be work thrown away.
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool m_rebuildPending = false;
};

} // namespace zv
