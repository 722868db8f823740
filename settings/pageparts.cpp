#include "settings/pageparts.h"

#include "common/autostart.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace zv::pageparts {

QLabel* heading(const QString& text, qreal scale)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setWeight(QFont::Bold);
    label->setFont(font);
    // A title stands at the leading edge of its page, as the lines under it
    // do, also when written only in letters that run the other way (the
    // product's name and version in Arabic or Hebrew), which the label
    // would otherwise place on their side. Pages are built anew with each
    // language, and so with each direction.
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    label->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter
                        | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    return label;
}

QLabel* note(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, palette.color(group, QPalette::PlaceholderText));
    label->setPalette(palette);
    return label;
}

QWidget* page(QLayout* layout)
{
    auto* content = new QWidget;
    content->setLayout(layout);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    // Only a page's height scrolls: a long translation widens the page, and so
    // the window, instead of cutting its labels at the right edge.
    scroll->setMinimumWidth(content->minimumSizeHint().width()
                            + scroll->verticalScrollBar()->sizeHint().width());
    return scroll;
}

QCheckBox* switchBox(Controller* controller, QObject* context, const QString& text,
                     bool Settings::*field, const std::function<void(bool)>& onToggle)
{
    auto* box = new QCheckBox(text);
    box->setChecked(controller->document().settings.*field);
    QObject::connect(box, &QCheckBox::toggled, context, [controller, field, onToggle](bool on) {
        if (onToggle)
            onToggle(on);
        writeField(controller, field, on);
    });
    return box;
}

QLabel* autostartUnavailable(QCheckBox* box)
{
    const QString reason = autostart::unavailableReason();
    if (reason.isEmpty())
        return nullptr;
    box->setEnabled(false);
    return note(reason);
}

} // namespace zv::pageparts
