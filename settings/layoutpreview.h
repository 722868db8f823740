#pragma once

// A miniature of a snapshot's fence layout: its screens side by side, each
// with its fences and their titles, scaled to fit the widget.

#include "model/model.h"

#include <QWidget>

#include <optional>

namespace zv {

class LayoutPreview : public QWidget
{
public:
    using QWidget::QWidget;

    // The snapshot shown; none shows an empty background.
    void setSnapshot(std::optional<Document> snapshot);
    const std::optional<Document>& snapshot() const { return m_snapshot; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Document> m_snapshot;
};

} // namespace zv
