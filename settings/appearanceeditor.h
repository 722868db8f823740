#pragma once

// The form that edits one look of fences: the general look, or one fence's
// overrides, where every row can follow the general look instead. It keeps
// its own copy of the look and says when the user changed it; the host reads
// value() and hands it to the controller.

#include "model/model.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class QFormLayout;

namespace zv {

class Controller;

class AppearanceEditor : public QWidget
{
    Q_OBJECT

public:
    AppearanceEditor(Controller* controller, bool perFence, QWidget* parent = nullptr);
    ~AppearanceEditor() override;

    // value is edited; general is what a row shows while value leaves its field
    // unset (the host passes the same look twice in general mode). Emits nothing.
    void setValue(const Appearance& value, const Appearance& general);
    Appearance value() const { return m_value; }
    // Shows the current values on every row; never reports a change.
    void refresh();

Q_SIGNALS:
    void changed();

private:
    template <typename T>
    T shown(std::optional<T> Appearance::*field, const T& fallback) const;
    template <typename T>
    void setField(std::optional<T> Appearance::*field, const T& value);
    template <typename T>
    void addFieldRow(const QString& label, QWidget* control, std::optional<T> Appearance::*field);

    void addColorRow(const QString& label, std::optional<QColor> Appearance::*field);
    void addSliderRow(const QString& label, std::optional<int> Appearance::*field, int maximum,
                      int fallback);
    void addCheckRow(const QString& label, const QString& text,
                     std::optional<bool> Appearance::*field, bool fallback);
    template <typename T>
    void addComboRow(const QString& label, std::optional<T> Appearance::*field,
                     const QList<std::pair<QString, int>>& entries, T fallback);
    void addFontRow();
    void addIconSizeRow();
    void addRow(const QString& label, QWidget* field, std::function<bool()> isSet,
                std::function<void(bool)> setInherited);
    void chooseTitleFont();
    void followTintColor();
    int liveIconSize() const;

    Controller* const m_controller;
    const bool m_perFence;
    QFormLayout* m_form = nullptr;
    Appearance m_value;
    Appearance m_general;
    bool m_updating = false;
    std::optional<QColor> m_lastTintColor;
    QList<std::function<void()>> m_refreshers;
};

} // namespace zv
