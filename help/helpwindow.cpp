// HelpWindow: the one window per process, its language and the page shown.

#include "help/helpwindow.h"

#include "common/helpcontext.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zv {

namespace {

const QString kStartTopic = QStringLiteral("inicio");
const QString kFallbackLanguage = QStringLiteral("es");

// The page body of a manual file, without its front matter.
QString readPage(const QString& language, const QString& topic)
{
    for (const QString& lang : {language, kFallbackLanguage}) {
        QFile file(QStringLiteral(":/help/%1/%2.md").arg(lang, topic));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString text = QString::fromUtf8(file.readAll());
        if (text.startsWith(QLatin1StringView("---"))) {
            const qsizetype end = text.indexOf(QLatin1StringView("\n---"), 3);
            if (end >= 0) {
                const qsizetype bodyStart = text.indexOf(u'\n', end + 4);
                text = bodyStart >= 0 ? text.mid(bodyStart + 1) : QString();
            }
        }
        return text;
    }
    return {};
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    resize(1040, 720);
    helpctx::setTopic(this, "inicio-esta-ayuda");
    browser = new QTextBrowser(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser);
}

HelpWindow::~HelpWindow() = default;

HelpWindow* HelpWindow::showHelp(const QString& language, const QString& topic)
{
    if (!s_instance)
        s_instance = new HelpWindow(nullptr);
    HelpWindow* window = s_instance;
    window->setLanguage(language);
    window->open(topic.isEmpty() ? kStartTopic : topic);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void HelpWindow::setLanguage(const QString& code)
{
    if (code == language)
        return;
    language = code;
    if (!currentTopic.isEmpty())
        open(currentTopic);
}

void HelpWindow::open(const QString& topic)
{
    currentTopic = topic;
    browser->setMarkdown(readPage(language, topic));
}

} // namespace zv
