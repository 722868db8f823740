#pragma once

// The welcome dialog of the first start: language, the desktop's own icons,
// the suggested fences and starting with the session. However it ends, it
// marks the first run as done.

#include "common/rebuildingdialog.h"

class QCheckBox;
class QPushButton;
class QStackedWidget;

namespace zv {

class Controller;

class FirstRunWizard : public RebuildingDialog
{
    Q_OBJECT

public:
    FirstRunWizard(Controller* controller, QWidget* parent = nullptr);
    ~FirstRunWizard() override;

    void buildUi();
    void updateButtons();
    int pageCount() const;
    int currentPage() const;
    void done(int result) override;

protected:
    void rebuild() override;

private:
    Controller* const controller;
    QWidget* content = nullptr;
    QStackedWidget* pageStack = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* nextButton = nullptr;
    QCheckBox* suggestedBox = nullptr;
    QCheckBox* autostartBox = nullptr;
    int rememberedPage = 0;
    bool rememberedSuggested = false;
    bool rememberedAutostart = false;
};

} // namespace zv
