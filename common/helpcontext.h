#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

// Help topics in context: widgets carry the id of the manual page that fits
// them, modal dialogs push theirs while they are open, and F1 anywhere hands
// the topic in force to one callback (which opens the help window).
namespace zv::helpctx {

// Sets the widget's topic; a null object is ignored, a null id stores "".
void setTopic(QObject* object, const char* topicId);
// The topic of the widget or of its nearest ancestor (past its window, to the
// window that opened it) that has one; empty when none has.
QString topicFor(const QWidget* widget);
// The innermost guard, else the first topic of the widget, the focus widget,
// the active modal widget and the active window, else "inicio".
QString currentTopic(const QWidget* widget);
// Installs the application-wide F1 handler; call once the application exists.
void install(std::function<void(const QString&)> callback);
// The ids that the program attaches in context.
QStringList contextTopics();

// Holds a topic for as long as a modal dialog is open. Create it on the stack
// just before running the dialog.
class Guard {
public:
    explicit Guard(const char* topicId);
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

} // namespace zv::helpctx
