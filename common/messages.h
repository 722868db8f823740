#pragma once

#include <QObject>
#include <QString>

class QMessageBox;
class QWidget;

namespace zv {

// The program's message boxes and its one orderly way to end. Many boxes are
// opened from windows at the desktop layer, so every box is kept above other
// windows. Never instantiated; the object macro only gives the texts their
// translation context.
class Messages : public QObject {
    Q_OBJECT
public:
    Messages() = delete;

    static void warning(QWidget* parent, const QString& title, const QString& text);
    // The warning box without the wait: it stays open on its own, and deletes
    // itself when closed, while the program works on. For a failure that
    // arises in the background, where a modal loop would run the program's
    // work inside whatever code was running.
    static QMessageBox* openWarning(const QString& title, const QString& text);
    static void critical(QWidget* parent, const QString& title, const QString& text);
    // True only when the user clicked the button reading `acceptText`; Enter,
    // Escape and closing the window all answer no.
    static bool confirm(QWidget* parent, const QString& title, const QString& text,
                        const QString& acceptText, bool danger);

    // Shared button texts, translated at every call.
    static QString okText();
    static QString cancelText();
    static QString closeText();

    // Keeps the widget above other windows; what the user copies of its text
    // while it is in front comes without the isolates around names and paths.
    static void keepVisible(QWidget* widget);
    // Closes the open modal dialogs, innermost first (at most 16).
    static void closeModalDialogs();
    // Closes the modal dialogs, then quits from the event loop (never inside
    // the caller).
    static void quitApplication();
};

} // namespace zv
