#pragma once

// The browser of the built-in manual. There is one per process, made on the
// first request for help and kept for the rest of the run.

#include <QPointer>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace zv {

class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Opens the manual in the language at the topic ("inicio" when empty),
    // making the window on first use, and brings it to the front.
    static HelpWindow* showHelp(const QString& language, const QString& topic);
    // Reloads the manual in that language when it differs, keeping the topic.
    void setLanguage(const QString& code);
    void open(const QString& topic);

    QString languageCode() const { return language; }
    QString topic() const { return currentTopic; }

    static inline QPointer<HelpWindow> s_instance;

private:
    QString language;
    QString currentTopic;
    QTextBrowser* browser = nullptr;
};

} // namespace zv
