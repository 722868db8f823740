// LanguageBar and LanguageButton: placing the badges in centred rows, the
// hover lift and the drawing of one badge.

#include "settings/languagebar.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace zv {

namespace {

const QColor kBarBorder(0xe5, 0xe7, 0xeb);
const QColor kBarBack(0xff, 0xff, 0xff);
const QColor kMuted(0x9c, 0xa3, 0xaf);
const QColor kNavy(0x1b, 0x3a, 0x6b);

constexpr int kButtonWidth = 58;
constexpr int kButtonHeight = 72;
constexpr int kCellWidth = 62; // a 4-pixel gap between neighbours
constexpr double kBadge = 36;
constexpr double kMaxLift = 3;

void drawLine(QPainter& painter, const QWidget* button, const QString& text, int pixelSize,
              bool bold, const QColor& colour, int top, int bottom)
{
    QFont font = button->font();
    font.setPixelSize(pixelSize);
    if (bold)
        font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(colour);
    const QRect rect(QPoint(0, top), QPoint(button->width() - 1, bottom));
    const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, button->width());
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, elided);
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

    drawLine(painter, this, m_info.name, 10, true, kNavy, 44, 56);
    drawLine(painter, this, m_label, 9, false, kMuted, 57, 68);
}

LanguageBar::LanguageBar(const QString& current, QWidget* parent) : QWidget(parent)
{
    // The flags keep their order in right-to-left languages too.
    setLayoutDirection(Qt::LeftToRight);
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
}

int LanguageBar::layoutButtons(int width, bool move) const
{
    const int n = int(m_buttons.size());
    const int columns = width < 136 ? 1 : std::max(1, (width - 12) / kCellWidth);
    const int rows = (n + columns - 1) / columns;
    if (move) {
        for (int i = 0; i < n; ++i) {
            const int row = i / columns;
            const int column = i % columns;
            // Each row, the shorter last one too, is centred on its own.
            const int inRow = std::min(columns, n - row * columns);
            const int rowWidth = kCellWidth * inRow - 4;
            m_buttons[i]->move(column * kCellWidth + (width - rowWidth) / 2, row * kButtonHeight + 4);
        }
    }
    return rows * kButtonHeight + 8;
}

QSize LanguageBar::sizeHint() const
{
    const int n = int(m_buttons.size());
    return QSize(512, (n + 7) / 8 * kButtonHeight + 8);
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
