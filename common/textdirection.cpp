#include "common/textdirection.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QTextDocument>

#include <algorithm>

namespace zv {

namespace {

// The indent a label keeps on the side its text is aligned to.
int indentOf(const QLabel* label)
{
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(u'x') / 2 - label->margin();
    return std::max(indent, 0);
}

// The label placed the text, and its indent, on the side its first letter
// called for: place them again for the direction the text is drawn in.
void placeFor(const QWidget* widget, Qt::LayoutDirection direction, QRect* rect, int* flags)
{
    constexpr int horizontal = Qt::AlignHorizontal_Mask | Qt::AlignAbsolute;
    const int before = *flags & horizontal;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const int after = int(QStyle::visualAlignment(direction, label->alignment()) & horizontal);
        *flags = (*flags & ~horizontal) | after;
        const int indent = indentOf(label);
        if ((before & Qt::AlignLeft) && (after & Qt::AlignRight))
            rect->translate(-indent, 0);
        else if ((before & Qt::AlignRight) && (after & Qt::AlignLeft))
            rect->translate(indent, 0);
        return;
    }
    // A side named for the other direction turns to the other side.
    if (before & (Qt::AlignLeft | Qt::AlignRight))
        *flags ^= Qt::AlignLeft | Qt::AlignRight;
}

// Labels draw their text in the direction of its first letter. This style
// hands the toolkit the interface's direction instead: plain labels and
// tooltips through drawItemText, labels that lay their text out as a
// document (selectable ones such as a message box's, rich text) through the
// document's default direction, set before each paint.
class InterfaceDirectionStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text, QPalette::ColorRole role) const override
    {
        constexpr int forced = Qt::TextForceLeftToRight | Qt::TextForceRightToLeft;
        if (flags & forced) {
            const QWidget* widget = painter->device() && painter->device()->devType() == QInternal::Widget
                ? static_cast<const QWidget*>(painter->device())
                : nullptr;
            const Qt::LayoutDirection surrounding =
                widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
            const Qt::LayoutDirection own =
                (flags & Qt::TextForceRightToLeft) ? Qt::RightToLeft : Qt::LeftToRight;
            const Qt::LayoutDirection wanted = textDirectionIn(text, surrounding);
            if (wanted != own) {
                QRect placed = rect;
                flags &= ~forced;
                placeFor(widget, wanted, &placed, &flags);
                flags |= wanted == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
                QProxyStyle::drawItemText(painter, placed, flags, palette, enabled, text, role);
                return;
            }
        }
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
    }

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        if (qobject_cast<QLabel*>(widget)) {
            widget->installEventFilter(this);
            // Before the label is measured for its first showing.
            followDocument(widget);
        }
    }
    using QProxyStyle::polish;

    void unpolish(QWidget* widget) override
    {
        if (qobject_cast<QLabel*>(widget))
            widget->removeEventFilter(this);
        QProxyStyle::unpolish(widget);
    }
    using QProxyStyle::unpolish;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The text may have changed since the last paint.
        if (event->type() == QEvent::Paint)
            followDocument(static_cast<QWidget*>(watched));
        return QProxyStyle::eventFilter(watched, event);
    }

private:
    // A label makes its document when its text needs one, and keeps it. The
    // document remembers the surrounding direction its text was read for, so
    // a paint reads the text again only after the text or that direction
    // changed.
    static void followDocument(QWidget* label)
    {
        auto* document = label->findChild<QTextDocument*>();
        if (!document)
            return;
        static constexpr char kReadFor[] = "zvDirectionReadFor";
        const int surrounding = int(label->layoutDirection());
        const QVariant readFor = document->property(kReadFor);
        if (readFor.isValid() && readFor.toInt() == surrounding)
            return;
        if (!readFor.isValid()) {
            QObject::connect(document, &QTextDocument::contentsChanged, document,
                             [document] { document->setProperty(kReadFor, -1); });
        }
        const Qt::LayoutDirection wanted =
            textDirectionIn(document->toPlainText(), label->layoutDirection());
        QTextOption option = document->defaultTextOption();
        if (option.textDirection() != wanted) {
            option.setTextDirection(wanted);
            document->setDefaultTextOption(option);
        }
        document->setProperty(kReadFor, surrounding);
    }
};

} // namespace

Qt::LayoutDirection textDirectionIn(QStringView text, Qt::LayoutDirection surrounding)
{
    bool otherSeen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        Qt::LayoutDirection letter;
        switch (QChar::direction(c)) {
        case QChar::DirL:
            letter = Qt::LeftToRight;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            letter = Qt::RightToLeft;
            break;
        default:
            continue;
        }
        if (letter == surrounding)
            return surrounding;
        otherSeen = true;
    }
    if (otherSeen)
        return surrounding == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft;
    // Digits and signs alone read left to right, as the toolkit lays them.
    return Qt::LeftToRight;
}

void followInterfaceDirection()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (dynamic_cast<InterfaceDirectionStyle*>(QApplication::style()))
        return;
    // The proxy takes the style in use as its base, so the look stays the same.
    QApplication::setStyle(new InterfaceDirectionStyle(QApplication::style()));
}

} // namespace zv
