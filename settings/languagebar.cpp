// LanguageBar and LanguageButton: placing the badges in centred rows, the
// hover lift and the drawing of one badge.

#include "settings/languagebar.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

const QColor kBarBorder(0xe5, 0xe7, 0xeb);
const QColor kBarBack(0xff, 0xff, 0xff);
const QColor kMuted(0x9c, 0xa3, 0xaf);
const QColor kNavy(0x1b, 0x3a, 0x6b);

constexpr int kButtonWidth = 58;
constexpr int kButtonHeight = 72;
constexpr int kGap = 4; // between neighbours
constexpr int kLabelTop = 57;
constexpr int kBottomMargin = 3;
constexpr double kBadge = 36;
constexpr double kMaxLift = 3;

// Devanagari and Arabic letters stand smaller in their fonts than Latin ones
// at one pixel size: at the chooser's small sizes they would not read.
int scriptBoost(const QString& text)
{
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Devanagari || c.script() == QChar::Script_Arabic)
            return 3;
    }
    return 0;
}

QFont lineFont(const QWidget* button, int pixelSize, bool bold)
{
    QFont font = button->font();
    font.setPixelSize(pixelSize);
    if (bold)
        font.setWeight(QFont::Bold);
    return font;
}

// Measured as drawText lays the line out: from the top of the line, with the
// height of whichever fonts its letters come from.
LanguageButton::LineInk measure(const QFont& font, const QString& text)
{
    if (text.isEmpty())
        return {};
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    return {line.naturalTextWidth(), line.ascent() + ink.top(), line.ascent() + ink.bottom()};
}

void drawLine(QPainter& painter, const QWidget* button, const QFont& font, const QString& text,
              const QColor& colour, int top)
{
    painter.setFont(font);
    painter.setPen(colour);
    // Each name in its own direction, whatever the interface's; the bar makes
    // room for the whole name, so none is ever shortened.
    const int direction = text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    painter.drawText(QRect(0, top, button->width(), button->height() - top),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip | direction, text);
}

} // namespace

LanguageButton::LanguageButton(const LanguageInfo& info, QWidget* parent)
    : QAbstractButton(parent), m_info(info), m_flag(info.flag)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kButtonWidth, kButtonHeight);
    setToolTip(info.name);
    m_hover.setDuration(180);
    m_hover.setEasingCurve(QEasingCurve::OutCubic);
    m_hover.setStartValue(0.0);
    m_hover.setEndValue(kMaxLift);
    connect(&m_hover, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

// From wherever the badge is now, so that a quick in and out never jumps.
void LanguageButton::animateTo(double lift)
{
    const QVariant now = m_hover.currentValue();
    m_hover.stop();
    m_hover.setStartValue(now.isValid() ? now.toDouble() : 0.0);
    m_hover.setEndValue(lift);
    m_hover.start();
}

void LanguageButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    animateTo(kMaxLift);
}

void LanguageButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    animateTo(0);
}

void LanguageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    const QVariant value = m_hover.currentValue();
    const double h = value.isValid() ? value.toDouble() : 0.0;
    const double t = 1 + h / kMaxLift;
    const double x0 = (width() - kBadge) / 2;
    const double y0 = 4 - h;
    const QRectF badge(x0, y0, kBadge, kBadge);
    const QPointF centre = badge.center();

    painter.setBrush(QColor(0, 0, 0, int(28 * t)));
    painter.drawEllipse(QRectF(x0 - 1.5, y0 + 3 * t - 1.5, 39, 39));
    painter.setBrush(QColor(0, 0, 0, int(30 * t)));
    painter.drawEllipse(QRectF(x0, y0 + 1, kBadge, kBadge));
    if (m_selected) {
        painter.setBrush(kNavy);
        painter.drawEllipse(QRectF(x0 - 2, y0 - 2, 40, 40));
    }

    QRadialGradient body(QPointF(x0 + 0.38 * kBadge, y0 + 0.36 * kBadge), 0.62 * kBadge);
    body.setColorAt(0, QColor(0xff, 0xff, 0xff));
    body.setColorAt(0.45, QColor(0xe0, 0xe8, 0xf0));
    body.setColorAt(1, QColor(0xb8, 0xcc, 0xe0));
    painter.setBrush(body);
    painter.drawEllipse(badge);
    QLinearGradient shade(QPointF(x0 + 18, y0 + 29), QPointF(x0 + 18, y0 + 36));
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 26));
    painter.setBrush(shade);
    painter.drawEllipse(badge);

    if (m_flag.isValid()) {
        const QRectF box = m_flag.viewBoxF();
        const QSizeF size = box.width() > box.height() ? QSizeF(22, 15) : QSizeF(22, 22);
        QRectF target(QPointF(), size);
        target.moveCenter(centre);
        m_flag.render(&painter, target);
    }

    QPainterPath clip;
    clip.addEllipse(badge);
    painter.save();
    painter.setClipPath(clip);
    const QRectF glossRect(x0 + 6, y0 + 3, 0.56 * kBadge, 0.42 * kBadge);
    QLinearGradient gloss(glossRect.topLeft(), glossRect.bottomRight());
    gloss.setColorAt(0, QColor(255, 255, 255, 209));
    gloss.setColorAt(0.6, QColor(255, 255, 255, 46));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(gloss);
    painter.drawEllipse(glossRect);
    painter.restore();

    drawLine(painter, this, nameFont(), m_info.name, kNavy, kNameTop);
    drawLine(painter, this, labelFont(), m_label, kMuted, m_labelTop);
}

QFont LanguageButton::nameFont() const
{
    return lineFont(this, 10, true);
}

QFont LanguageButton::labelFont() const
{
    // The bold first line reads at its size; the thin grey second one does
    // not, in every script.
    return lineFont(this, 9 + scriptBoost(m_label), false);
}

LanguageButton::LineInk LanguageButton::nameInk() const
{
    return measure(nameFont(), m_info.name);
}

LanguageButton::LineInk LanguageButton::labelInk() const
{
    return measure(labelFont(), m_label);
}

LanguageBar::LanguageBar(const QString& current, QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    for (const LanguageInfo& info : languages()) {
        auto* button = new LanguageButton(info, this);
        connect(button, &QAbstractButton::clicked, this, [this, code = info.code] {
            setCurrent(code);
            Q_EMIT languageSelected(code);
        });
        m_buttons.append(button);
    }
    setCurrent(current);
}

void LanguageBar::setCurrent(const QString& code)
{
    m_current = code;
    for (LanguageButton* button : std::as_const(m_buttons)) {
        button->setSelected(button->code() == code);
        button->setLabel(languageNameIn(button->code(), code));
        button->update();
    }
    fitButtons();
}

// The names change with the language chosen, their room with the font.
void LanguageBar::fitButtons()
{
    // The second line stands where no button's letters of the first line
    // reach its own, one pixel apart, and never above its usual place.
    qreal widest = kButtonWidth;
    qreal labelTopNeeded = kLabelTop;
    qreal labelBottom = 0;
    for (const LanguageButton* button : std::as_const(m_buttons)) {
        const LanguageButton::LineInk name = button->nameInk();
        const LanguageButton::LineInk label = button->labelInk();
        widest = std::max({widest, name.width, label.width});
        if (label.width > 0)
            labelTopNeeded = std::max(labelTopNeeded, LanguageButton::kNameTop + name.inkBottom + 1 - label.inkTop);
        labelBottom = std::max(labelBottom, label.inkBottom);
    }
    const int labelTop = int(std::ceil(labelTopNeeded));
    const QSize size(int(std::ceil(widest)),
                     std::max(kButtonHeight, int(std::ceil(labelTop + labelBottom + kBottomMargin))));
    for (LanguageButton* button : std::as_const(m_buttons)) {
        button->setLabelTop(labelTop);
        button->setFixedSize(size);
    }
    if (size != m_buttonSize) {
        m_buttonSize = size;
        updateGeometry();
        layoutButtons(width(), true);
    }
}

void LanguageBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitButtons();
    else if (event->type() == QEvent::LayoutDirectionChange)
        layoutButtons(width(), true);
}

int LanguageBar::layoutButtons(int width, bool move) const
{
    const int n = int(m_buttons.size());
    const int cell = cellWidth();
    const int columns = width < 2 * cell + 12 ? 1 : std::max(1, (width - 12) / cell);
    const int rows = (n + columns - 1) / columns;
    if (move) {
        for (int i = 0; i < n; ++i) {
            const int row = i / columns;
            const int column = i % columns;
            // Each row, the shorter last one too, is centred on its own.
            const int inRow = std::min(columns, n - row * columns);
            const int rowWidth = cell * inRow - kGap;
            int x = column * cell + (width - rowWidth) / 2;
            // The bar places its buttons itself, so it mirrors them itself:
            // right to left, the first language stands at the right.
            if (layoutDirection() == Qt::RightToLeft)
                x = width - x - m_buttonSize.width();
            m_buttons[i]->move(x, row * m_buttonSize.height() + 4);
        }
    }
    return rows * m_buttonSize.height() + 8;
}

QSize LanguageBar::sizeHint() const
{
    const int n = int(m_buttons.size());
    return QSize(8 * cellWidth() + 16, (n + 7) / 8 * m_buttonSize.height() + 8);
}

int LanguageBar::heightForWidth(int width) const
{
    return layoutButtons(width, false);
}

void LanguageBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutButtons(width(), true);
}

void LanguageBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kBarBorder, 1, Qt::SolidLine));
    painter.setBrush(kBarBack);
    painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 8, 8);
}

QString LanguageBar::flagCredit()
{
    return tr("Las banderas del selector de idioma son de la colección «flags» del proyecto "
              "<a href=\"%1\">Linux Mint</a>, de dominio público. La del esperanto es un dibujo "
              "propio de Quenmark Zelvane, publicado bajo la licencia "
              "<a href=\"%2\">CC0 1.0 Universal</a> (dominio público).")
        .arg(QStringLiteral("https://github.com/linuxmint/flags"),
             QStringLiteral("https://creativecommons.org/publicdomain/zero/1.0/deed.es"));
}

} // namespace zv
