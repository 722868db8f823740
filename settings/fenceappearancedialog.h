#pragma once

// The look of one fence, changed while the fence stays in view: every change
// goes to the fence at once, and a button returns the fence to the general
// look. Opened from the fence menu; non-modal; one window per request.

#include "common/rebuildingdialog.h"

#include <QString>

namespace zv {

class AppearanceEditor;
class Controller;

class FenceAppearanceDialog : public RebuildingDialog
{
    Q_OBJECT

public:
    FenceAppearanceDialog(Controller* controller, const QString& fenceId, QWidget* parent);

protected:
    void rebuild() override { buildUi(); }

private:
    void buildUi();
    void applyEdit();
    void resetToGeneral();

    Controller* const m_controller;
    const QString m_fenceId;
    QWidget* m_content = nullptr;
    AppearanceEditor* m_editor = nullptr;
};

} // namespace zv
