#pragma once

// Whether the desktop draws icons of its own under the fences, and a way to
// have them hidden or shown again: by the program itself where the desktop
// lets it, else by guiding the user through the desktop's own settings while
// the fences step out of the way.

#include <QTimer>
#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace zv {

class Controller;

class NativeIconsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit NativeIconsPanel(Controller* controller, QWidget* parent = nullptr);
    // Brings the desktop surfaces back when a guided change is still running.
    ~NativeIconsPanel() override;

    void refresh();
    void hideOrRestore(bool hide);
    void finishGuided();
    bool isGuided() const { return m_pollTimer.isActive(); }

private:
    void refreshAutomatic();
    void refreshManual(std::optional<int> knownState);
    void poll();
    void onPolled(int state);

    Controller* const m_controller;
    QLabel* m_status = nullptr;
    QLabel* m_instructions = nullptr;
    QPushButton* m_action = nullptr;
    QPushButton* m_done = nullptr;
    QCheckBox* m_keepHidden = nullptr;
    QTimer m_pollTimer;
    bool m_guidedHide = true;
    bool m_asking = false;
};

} // namespace zv
