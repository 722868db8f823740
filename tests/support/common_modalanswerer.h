#pragma once

// Answers the modal message boxes that a test's code under test opens, and
// records what each one showed. Header only: it reads the help topic, which
// lives in the program's common library.

#include "common/helpcontext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace zvtest {

// A message box as the test saw it.
struct SeenBox
{
    QString title;
    QString text;
    QStringList buttons;
    bool hadParent = false;
    bool onTop = false;
    QString defaultButton;
    QString topic;
    // The button that answered the box: the one clicked, or the one that a
    // key pressed; empty when a key left the box open and it had to be closed.
    QString answeredBy;
};

// Answers the modal boxes that come up, one answer each in order: the text of
// the button to press, whether to tick the box's check box first, and what to
// do while the box is up, before its button is pressed (the dialogs that came
// before it are gone by then).
class Answerer : public QObject
{
public:
    struct Answer
    {
        QString button;
        bool tick = false;
        std::function<void()> before = {};
        // A key pressed where the box has its keyboard focus, as a user's
        // reflexive Return or Escape, in place of a click on button.
        int key = 0;

        static Answer pressing(Qt::Key key)
        {
            Answer answer;
            answer.key = key;
            return answer;
        }
    };

    explicit Answerer(QList<Answer> answers = {}, int delayMs = 0) : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, &Answerer::poll);
        QTimer::singleShot(delayMs, this, [this] { m_timer.start(10); });
    }

    QList<SeenBox> seen;

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("zvAnswered").toBool())
            return;
        box->setProperty("zvAnswered", true);
        SeenBox s;
        s.title = box->windowTitle();
        s.text = box->text();
        for (QAbstractButton* button : box->buttons())
            s.buttons.append(button->text());
        s.hadParent = box->parentWidget() != nullptr;
        s.onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        s.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        s.topic = zv::helpctx::currentTopic(box);
        seen.append(s);

        // Unexpected boxes are closed with their last button so that a
        // failing test does not hang.
        const Answer answer = m_answers.isEmpty() ? Answer{box->buttons().last()->text(), false}
                                                  : m_answers.takeFirst();
        if (answer.tick && box->checkBox())
            box->checkBox()->setChecked(true);
        if (answer.before)
            answer.before();
        if (answer.key != 0) {
            QWidget* focus = box->focusWidget();
            QTest::keyClick(focus ? focus : box, Qt::Key(answer.key));
            if (!box->isVisible()) {
                seen.last().answeredBy = box->clickedButton() ? box->clickedButton()->text() : QString();
                return;
            }
            // The key did nothing: close the box so that the test goes on.
            box->buttons().last()->click();
            return;
        }
        // A box without the expected button is closed all the same: the test
        // fails on what it saw instead of waiting for ever.
        QAbstractButton* pressed = box->buttons().last();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == answer.button)
                pressed = button;
        }
        seen.last().answeredBy = pressed->text();
        pressed->click();
    }

    QList<Answer> m_answers;
    QTimer m_timer;
};

// Runs act once on the first modal dialog of type T that comes up (a file or
// input dialog), which act answers by accepting or rejecting it. It answers
// once the dialog has the keyboard, as a user does: the window system hands the
// keyboard over a moment after the dialog shows, and what some dialogs make of
// an answer depends on where their focus is (see chooseFile()), so an earlier
// answer would take one way or the other by chance. A dialog that never gets
// the keyboard stays unanswered, and the test function's time limit ends it.
template <typename T>
class DialogAnswerer : public QObject
{
public:
    explicit DialogAnswerer(std::function<void(T*)> act) : m_act(std::move(act))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (answered) {
                dismissIfRefused();
                return;
            }
            T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isActiveWindow())
                return;
            answered = true;
            topic = zv::helpctx::currentTopic(dialog);
            m_dialog = dialog;
            m_since.start();
            m_act(dialog);
        });
        m_timer.start(10);
    }

    bool answered = false;
    // The dialog did not close on the answer and was cancelled instead.
    bool refused = false;
    // The help topic F1 opened while the dialog was up.
    QString topic;

private:
    static constexpr int kGraceMs = 3000;

    // A dialog may turn an answer down and stay open (a file dialog asks
    // whether to replace a file, or reports one it cannot find): what it
    // asked and then the dialog itself are closed, so that the test goes on
    // and fails instead of waiting for ever.
    void dismissIfRefused()
    {
        if (!m_dialog || !m_dialog->isVisible() || m_since.elapsed() < kGraceMs)
            return;
        refused = true;
        for (int left = 16; left > 0; --left) {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == m_dialog)
                break;
            modal->close();
        }
        m_dialog->reject();
        m_dialog = nullptr;
    }

    std::function<void(T*)> m_act;
    QPointer<T> m_dialog;
    QElapsedTimer m_since;
    QTimer m_timer;
};

// Chooses path in a file dialog of the toolkit's own as a user does: writes it
// into the name field, which has the keyboard, and accepts. selectFile() is no
// stand-in: while the field has the keyboard it leaves the field as it is, and
// the dialog takes what the field held (nothing, so it stays open, or the name
// it proposed).
inline void chooseFile(QFileDialog* dialog, const QString& path)
{
    auto* name = qobject_cast<QLineEdit*>(dialog->focusWidget());
    QVERIFY2(name, "the file dialog's keyboard is not in its name field");
    name->setText(path);
    static_cast<QDialog*>(dialog)->accept();
}

} // namespace zvtest
