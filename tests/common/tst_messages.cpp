/*
 * Drives the program's message boxes as a user would and checks what they show, what they return
 * and how they close when the program quits. A modal box blocks its caller, so a test first arms
 * whenModalOpens, then makes the blocking call; the armed action runs inside the box's own event
 * loop, where look records the box and answer closes it. Results come back through locals captured
 * by reference, which must outlive the call. Tests that apply no language expect Spanish, the
 * source language of the texts. The last tests cover quitting with dialogs still open.
 */
#include "common/i18n.h"
#include "common/messages.h"
#include "common/textdirection.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace zv;
using namespace Qt::StringLiterals;

namespace {

// Runs `act` on the first modal widget that appears, from inside its own
// event loop.
void whenModalOpens(std::function<void(QWidget*)> act)
{
    // On the heap because it must outlive this function, which returns before the modal exists.
    // Each call serves one modal, so a test that expects two must arm it twice.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the action runs, because the action may open a nested event loop in
            // which the timer would fire again.
            poll->stop();
            // Deleting the timer directly would destroy the running lambda and its copy of act.
            // The deferred deletion waits until control is back in the loop that called this, even
            // when act opens a dialog of its own.
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start(10);
}

struct Seen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    bool onTop = false;
};

// Copies what the tests compare while the box still exists, since it may be gone once the blocking
// call returns. A widget that is not a message box gives the defaults: no icon, no buttons, not on
// top.
Seen look(QWidget* modal)
{
    Seen seen;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box)
        return seen;
    seen.icon = box->icon();
    // The order of buttons() matters to the callers: confirm compares the whole list, accept
    // button first, and the language test takes Cancel from index 1.
    for (QAbstractButton* button : box->buttons())
        seen.buttons << button->text();
    if (box->defaultButton())
        seen.defaultButton = box->defaultButton()->text();
    seen.onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    return seen;
}

enum class Answer { Enter, Escape, Close, ClickAccept };

// Makes the text of message boxes selectable by mouse, whatever the underlying style says, and
// leaves the other hints to that style. Without it a label has no selection to copy from.
class SelectableMessages : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_MessageBox_TextInteractionFlags)
            return Qt::TextSelectableByMouse;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Closes the box in one of the ways open to a user. Enter and Escape go through the key handling
// of the dialog, Close through its close event. ClickAccept looks for the button by role, not by
// text, and needs a QMessageBox; the other three work on any widget.
void answer(QWidget* modal, Answer how)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    switch (how) {
    case Answer::Enter:
        QTest::keyClick(modal, Qt::Key_Return);
        break;
    case Answer::Escape:
        QTest::keyClick(modal, Qt::Key_Escape);
        break;
    case Answer::Close:
        modal->close();
        break;
    case Answer::ClickAccept:
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::AcceptRole)
                button->click();
        }
        break;
    }
}

// A dialog that refuses to close and counts the attempts.
class StubbornDialog : public QDialog {
public:
    int closeAttempts = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Ignoring the event keeps the dialog open, so whoever tries again adds one to the count.
        ++closeAttempts;
        event->ignore();
    }
};

} // namespace

// Needed for Answer to be a column type in the test tables. The macro must stand at global scope,
// after the enum and before the first use.
Q_DECLARE_METATYPE(Answer)

class TestMessages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void confirm_data();
    void confirm();
    void notices_data();
    void notices();
    void openWarningWaitsForNobody_data();
    void openWarningWaitsForNobody();
    void buttonTextsFollowTheLanguage_data();
    void buttonTextsFollowTheLanguage();
    void copyReadsAsTyped_data();
    void copyReadsAsTyped();
    void quitIsQueued();
    void quitClosesNestedDialogs();
    void closingGivesUpOnAStubbornDialog();
};

void TestMessages::confirm_data()
{
    QTest::addColumn<bool>("danger");
    QTest::addColumn<Answer>("how");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QMessageBox::Icon>("icon");
    // Enter answers no in both kinds of box, because Cancel is the default button. Of the five
    // rows, only the explicit click on the accept button gives true; danger changes the icon and
    // not the answer.
    QTest::newRow("question, Enter") << false << Answer::Enter << false << QMessageBox::Question;
    QTest::newRow("danger, Enter") << true << Answer::Enter << false << QMessageBox::Warning;
    QTest::newRow("Escape") << false << Answer::Escape << false << QMessageBox::Question;
    QTest::newRow("window closed") << true << Answer::Close << false << QMessageBox::Warning;
    QTest::newRow("accepted") << false << Answer::ClickAccept << true << QMessageBox::Question;
}

void TestMessages::confirm()
{
    QFETCH(bool, danger);
    QFETCH(Answer, how);
    QFETCH(bool, result);
    QFETCH(QMessageBox::Icon, icon);
    Seen seen;
    // Armed before confirm is called, since that call does not return until the box is answered.
    whenModalOpens([&](QWidget* modal) {
        seen = look(modal);
        answer(modal, how);
    });
    QWidget parent;
    const bool answered = Messages::confirm(&parent, u"Título"_s, u"¿Seguro?"_s, u"Borrar"_s, danger);
    QCOMPARE(answered, result);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.buttons, QStringList({u"Borrar"_s, u"Cancelar"_s}));
    QCOMPARE(seen.defaultButton, u"Cancelar"_s);
    QVERIFY(seen.onTop);
}

void TestMessages::notices_data()
{
    QTest::addColumn<bool>("critical");
    QTest::addColumn<Answer>("how");
    QTest::newRow("warning, Enter") << false << Answer::Enter;
    // Escape and the close button work here although there is no Cancel: Qt treats the sole button
    // of a message box as its escape button.
    QTest::newRow("critical, Escape") << true << Answer::Escape;
    QTest::newRow("warning, closed") << false << Answer::Close;
}

void TestMessages::notices()
{
    QFETCH(bool, critical);
    QFETCH(Answer, how);
    Seen seen;
    whenModalOpens([&](QWidget* modal) {
        seen = look(modal);
        answer(modal, how);
    });
    // A null parent gives a top-level box; the call returns once it is gone.
    if (critical)
        Messages::critical(nullptr, u"Error"_s, u"No se pudo."_s);
    else
        Messages::warning(nullptr, u"Aviso"_s, u"Cuidado."_s);
    QCOMPARE(seen.icon, critical ? QMessageBox::Critical : QMessageBox::Warning);
    QCOMPARE(seen.buttons, QStringList({u"Aceptar"_s}));
    QCOMPARE(seen.defaultButton, u"Aceptar"_s);
    QVERIFY(seen.onTop);
    // The box must be closed by the time the call returns, with no modal left to block the other
    // windows.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMessages::openWarningWaitsForNobody_data()
{
    QTest::addColumn<Answer>("how");
    QTest::newRow("Enter") << Answer::Enter;
    QTest::newRow("Escape") << Answer::Escape;
    QTest::newRow("closed") << Answer::Close;
}

// The box for a failure from the background: back at once, open on its own,
// above the other windows, gone for good once the user closes it.
void TestMessages::openWarningWaitsForNobody()
{
    QFETCH(Answer, how);
    // A QPointer turns null when its object is destroyed, so the last check can tell a deleted box
    // from one that is merely hidden.
    const QPointer<QMessageBox> box = Messages::openWarning(u"Quenmark Zelvane"_s, u"No se pudo."_s);
    QVERIFY(box);
    QVERIFY(box->isVisible());
    // The box is visible but not modal, so whenModalOpens would never find it; the test works on
    // the returned pointer instead.
    QVERIFY(!QApplication::activeModalWidget());
    const Seen seen = look(box);
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, QStringList({u"Aceptar"_s}));
    QCOMPARE(seen.defaultButton, u"Aceptar"_s);
    QVERIFY(seen.onTop);
    QCOMPARE(box->windowTitle(), u"Quenmark Zelvane"_s);
    QCOMPARE(box->text(), u"No se pudo."_s);
    // No exec() runs a loop for this box. The two waits process events until it is on screen and
    // active, and only then is it answered.
    QVERIFY(QTest::qWaitForWindowExposed(box));
    box->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(box));
    answer(box, how);
    // Deletion may come after the closing, so this runs the event loop until the pointer is null.
    QTRY_VERIFY(!box);
}

void TestMessages::buttonTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("en") << "en" << QStringList{u"OK"_s, u"Cancel"_s, u"Close"_s};
    QTest::newRow("de") << "de" << QStringList{u"OK"_s, u"Abbrechen"_s, u"Schließen"_s};
    QTest::newRow("es") << "es" << QStringList{u"Aceptar"_s, u"Cancelar"_s, u"Cerrar"_s};
}

void TestMessages::buttonTextsFollowTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, texts);
    I18n i18n;
    // Another language goes first, so that its texts have to give way to those of the row.
    i18n.apply(u"fr"_s);
    i18n.apply(code);
    QCOMPARE(QStringList({Messages::okText(), Messages::cancelText(), Messages::closeText()}), texts);
    QStringList shown;
    whenModalOpens([&](QWidget* modal) {
        shown = look(modal).buttons;
        answer(modal, Answer::Escape);
    });
    Messages::confirm(nullptr, u"t"_s, u"x"_s, u"Sí"_s, false);
    // Checks the box itself and not just cancelText(). value(1) gives an empty string when there
    // is no second button, so a missing one fails the comparison instead of stopping the program.
    QCOMPARE(shown.value(1), texts.at(1));
}

void TestMessages::copyReadsAsTyped_data()
{
    QTest::addColumn<bool>("question");
    QTest::newRow("warning") << false;
    QTest::newRow("question") << true;
}

// A box quotes a name and a path inside isolates; what Ctrl+C copies of its
// text holds them as they were typed, without the isolates.
void TestMessages::copyReadsAsTyped()
{
    QFETCH(bool, question);
    const QString name = u"notes ملاحظات.txt"_s;
    const QString path = u"/home/ana/مستندات/work 2025/עבודה/final"_s;
    const QString text = u"No se pudo copiar «%1» a %2."_s;
    // As the Plasma style makes it, the text of a box can be selected.
    QApplication::setStyle(new SelectableMessages);
    // Cleared so that text left by an earlier copy cannot pass for the result of this one.
    QGuiApplication::clipboard()->clear();
    QString copied;
    whenModalOpens([&](QWidget* modal) {
        auto* label = modal->findChild<QLabel*>(u"qt_msgbox_label"_s);
        QVERIFY(label);
        // The label's text still contains the isolates, and the length counts them, so the
        // selection reaches to the end.
        label->setSelection(0, int(label->text().size()));
        label->setFocus();
        QTest::keySequence(label, QKeySequence::Copy);
        // Read inside the action, straight after the copy and before the box is closed.
        copied = QGuiApplication::clipboard()->text();
        answer(modal, Answer::Escape);
    });
    // Both values go in with one arg() call, which replaces the markers together; text inside the
    // name is not searched for %2.
    const QString shown = text.arg(isolatedName(name), isolatedPath(path));
    if (question)
        Messages::confirm(nullptr, u"Copiar"_s, shown, u"Sí"_s, false);
    else
        Messages::warning(nullptr, u"Copiar"_s, shown);
    QVERIFY2(copied.contains(text.arg(name, path)), qPrintable(copied));
    // Stripping the isolates from the copied text must change nothing, which proves that none were
    // left in it.
    QCOMPARE(withoutIsolates(copied), copied);
}

// Runs the application's event loop as the program does; answers its exit
// code, 1 when nothing ended it within five seconds.
int runProgram()
{
    // Being local, the timer dies when exec() returns, so the limit set for one test cannot end
    // the loop of the next.
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    timeout.start(5000);
    return QCoreApplication::exec();
}

void TestMessages::quitIsQueued()
{
    // Called before the event loop runs, a direct quit would be lost; the
    // queued one ends the loop as soon as it starts.
    Messages::quitApplication();
    QCOMPARE(runProgram(), 0);
}

// Builds three event loops inside each other: the program's, the outer dialog's and the inner
// one's. The quit request comes from the innermost, and all three have to end, the inner dialog
// before the outer.
void TestMessages::quitClosesNestedDialogs()
{
    QPointer<QDialog> outer = new QDialog;
    QPointer<QDialog> inner = new QDialog(outer);
    bool innerClosedFirst = false;
    // Runs when the outer dialog finishes and notes whether the inner one is already hidden. Had
    // the outer closed first, the flag would stay false.
    connect(outer, &QDialog::finished, this, [&] { innerClosedFirst = inner && !inner->isVisible(); });
    whenModalOpens([&](QWidget*) {
        // The second watcher is armed while the outer dialog is the active modal. It cannot fire
        // before inner->exec() runs a loop, and by then the inner dialog is the active one.
        whenModalOpens([&](QWidget* modal) {
            QCOMPARE(modal, inner.data());
            Messages::quitApplication();
        });
        inner->exec();
    });
    // Delayed to the first turn of the program's loop; calling exec() here would block before
    // runProgram starts.
    QTimer::singleShot(0, outer, [&] { outer->exec(); });
    QCOMPARE(runProgram(), 0);
    QVERIFY(!outer->isVisible());
    QVERIFY(!inner->isVisible());
    QVERIFY(innerClosedFirst);
    // Deletes the inner dialog too, since it is a child of the outer.
    delete outer;
}

void TestMessages::closingGivesUpOnAStubbornDialog()
{
    StubbornDialog dialog;
    // Starts at -1, so an action that never ran cannot be taken for zero attempts.
    int attempts = -1;
    whenModalOpens([&](QWidget*) {
        Messages::closeModalDialogs(); // must come back
        // Read before done(), so the count covers just the attempts of closeModalDialogs. As
        // close() cannot end this dialog, done() is what lets exec() return.
        attempts = dialog.closeAttempts;
        dialog.done(0);
    });
    dialog.exec();
    // Pins the exact limit: the dialog is asked to close 16 times and then left open. Changing the
    // limit in closeModalDialogs means changing this number.
    QCOMPARE(attempts, 16);
}

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
