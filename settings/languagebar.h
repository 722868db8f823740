#pragma once

// The language chooser: a white panel of round flag badges, one per interface
// language, each with the language's own name and its name in the language
// now chosen. It only reports the user's pick; its users switch the language.

#include "common/i18n.h"

#include <QAbstractButton>
#include <QList>
#include <QSvgRenderer>
#include <QVariantAnimation>
#include <QWidget>

namespace zv {

class LanguageButton : public QAbstractButton
{
public:
    LanguageButton(const LanguageInfo& info, QWidget* parent);

    QString code() const { return m_info.code; }
    QString name() const { return m_info.name; }
    QString label() const { return m_label; }
    bool isSelected() const { return m_selected; }
    void setLabel(const QString& label) { m_label = label; }
    void setSelected(bool selected) { m_selected = selected; }

    // The fonts of the two lines: the language's own name, and its name in
    // the language chosen. A second line in a script whose letters stand small
    // at a pixel size is given a larger one.
    QFont nameFont() const;
    QFont labelFont() const;

    // What a line of text covers when drawn from the top of its line: its
    // width, and the ink of its letters below that top.
    struct LineInk {
        qreal width = 0;
        qreal inkTop = 0;
        qreal inkBottom = 0;
    };
    LineInk nameInk() const;
    LineInk labelInk() const;
    // The top of the first and the second line; the bar gives every button
    // the same lines.
    static constexpr int kNameTop = 44;
    int labelTop() const { return m_labelTop; }
    void setLabelTop(int top) { m_labelTop = top; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void animateTo(double lift);

    const LanguageInfo m_info;
    QSvgRenderer m_flag;
    QString m_label;
    bool m_selected = false;
    QVariantAnimation m_hover;
    int m_labelTop = 57;
};

class LanguageBar : public QWidget
{
    Q_OBJECT

public:
    explicit LanguageBar(const QString& current, QWidget* parent = nullptr);

    // Marks the language as chosen and names every language in it. Emits nothing.
    void setCurrent(const QString& code);
    QString current() const { return m_current; }
    const QList<LanguageButton*>& buttons() const { return m_buttons; }

    // The height the buttons need at that width; with move, places them too.
    int layoutButtons(int width, bool move) const;
    // Every button is as wide as the widest name of any of them, and as high
    // as their lines need, so that no name is ever cut: 58 x 72 pixels at the
    // least.
    QSize buttonSize() const { return m_buttonSize; }

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

    // Who drew the flags and under which terms, as rich text for the About page.
    static QString flagCredit();

Q_SIGNALS:
    void languageSelected(const QString& code);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitButtons();
    int cellWidth() const { return m_buttonSize.width() + 4; }

    QList<LanguageButton*> m_buttons;
    QString m_current;
    QSize m_buttonSize;
};

} // namespace zv
