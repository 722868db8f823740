#pragma once

// The settings window: the page list on the left, the selected page on the
// right and the Close, Quit and Help buttons under it. Every control changes
// the live configuration through the controller as soon as it is touched.

#include "common/rebuildingdialog.h"

class QComboBox;
class QKeySequenceEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;

namespace zv {

class Controller;

class SettingsDialog : public RebuildingDialog
{
    Q_OBJECT

public:
    SettingsDialog(Controller* controller, QWidget* parent = nullptr);
    ~SettingsDialog() override;

    void buildUi();
    int currentRow() const;

protected:
    void rebuild() override;

private:
    // Builds everything anew on the next turn of the event loop, on the page
    // shown now: the control whose signal asks for it is among what goes.
    void queueRebuild();
    void editPeekShortcut(QKeySequenceEdit* editor, QLabel* clashLabel);
    void showPeekClash(const QKeySequenceEdit* editor, QLabel* clashLabel) const;
    void exportConfig();
    void importConfig();
    void chooseCentralFile(QLineEdit* edit);
    void applyTemplate(QComboBox* templates);

    QWidget* buildGeneral();
    QWidget* buildFences();
    QWidget* buildAppearance();
    QWidget* buildQuickHide();
    QWidget* buildRules();
    QWidget* buildLayouts();
    QWidget* buildDeploy();
    QWidget* buildIcons();
    QWidget* buildAbout();

    Controller* const m_controller;
    QWidget* m_root = nullptr;
    QListWidget* m_pageList = nullptr;
    QStackedWidget* m_pages = nullptr;
    int m_savedRow = 0;
};

} // namespace zv
