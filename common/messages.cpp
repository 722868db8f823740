/*
 * Builds the program's message boxes, blocking and not, and clears them away when the program
 * ends. The blocking boxes live on the stack for as long as exec() runs, while the background
 * warning lives on the heap and deletes itself. The notices share one helper for their single
 * button; the question sets up its own two. Quitting closes the modal dialogs first, so that their
 * nested event loops can return, and only then asks the application to quit.
 */
#include "common/messages.h"

#include "common/textdirection.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>

namespace zv {

namespace {

// Bounds the loop in closeModalDialogs: a dialog that ignores close() stays the active modal
// widget and would be asked again for ever.
constexpr int kMaxModalsToClose = 16;

constexpr Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

// Above other windows, with the one button that closes it.
void prepareNotice(QMessageBox& box)
{
    Messages::keepVisible(&box);
    QPushButton* ok = box.addButton(Messages::okText(), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
}

void showNotice(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent, kBoxFlags);
    prepareNotice(box);
    box.exec();
}

} // namespace

void Messages::warning(QWidget* parent, const QString& title, const QString& text)
{
    showNotice(QMessageBox::Warning, parent, title, text);
}

void Messages::critical(QWidget* parent, const QString& title, const QString& text)
{
    showNotice(QMessageBox::Critical, parent, title, text);
}

QMessageBox* Messages::openWarning(const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::NoButton, nullptr,
                                kBoxFlags);
    // The box goes away by itself, so a caller that keeps the returned pointer must expect it to
    // dangle once the user closes the box.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    prepareNotice(*box);
    box->show();
    return box;
}

bool Messages::confirm(QWidget* parent, const QString& title, const QString& text,
                       const QString& acceptText, bool danger)
{
    QMessageBox box(danger ? QMessageBox::Warning : QMessageBox::Question, title, text,
                    QMessageBox::NoButton, parent, kBoxFlags);
    keepVisible(&box);
    QPushButton* accept = box.addButton(acceptText, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(cancelText(), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // The answer comes from the button, not from exec()'s result. A box closed by
    // closeModalDialogs reports its escape button, so it counts as a refusal too.
    return box.clickedButton() == accept;
}

QString Messages::okText()
{
    return tr("Aceptar");
}

QString Messages::cancelText()
{
    return tr("Cancelar");
}

QString Messages::closeText()
{
    return tr("Cerrar");
}

void Messages::keepVisible(QWidget* widget)
{
    if (!widget)
        return;
    // Changing a window flag hides a widget that is already shown, so this belongs before show()
    // or exec().
    widget->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // A box quotes names and paths inside isolates that only keep their order
    // on screen. What the user copies of it while it is in front (Ctrl+C, or
    // a selection of its text) is read elsewhere as typed: without them. Every
    // box of the program passes through here.
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The widget is the connection's context: the link ends with it, and the lambda never runs on
    // a deleted widget.
    QObject::connect(clipboard, &QClipboard::dataChanged, widget, [widget, clipboard] {
        if (QApplication::activeModalWidget() != widget && !widget->isActiveWindow())
            return;
        const QString text = clipboard->text();
        const QString plain = withoutIsolates(text);
        // setText() emits dataChanged again; that second pass finds nothing to strip, and this
        // test ends the recursion.
        if (plain != text)
            clipboard->setText(plain);
    });
}

void Messages::closeModalDialogs()
{
    for (int left = kMaxModalsToClose; left > 0; --left) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        // Once closed, the dialog is no longer the active modal widget, so the next pass finds the
        // one beneath it.
        modal->close();
    }
}

void Messages::quitApplication()
{
    closeModalDialogs();
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

} // namespace zv
