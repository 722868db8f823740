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
    // The closing page's hints: how fences are made and where the settings are.
    QString closingHints() const;

    Controller* const m_controller;
    QWidget* m_content = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QCheckBox* m_suggestedBox = nullptr;
    QCheckBox* m_autostartBox = nullptr;
    int m_rememberedPage = 0;
    bool m_rememberedSuggested = false;
    bool m_rememberedAutostart = false;
};

} // namespace zv
