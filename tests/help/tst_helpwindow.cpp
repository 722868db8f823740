// The one help window of the process: made on first use, reused, switched to
// a language and opened at a topic.

#include "help/helpwindow.h"

#include <QtTest>

using namespace zv;

class HelpWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneWindowAtTheTopic();
};

void HelpWindowTest::oneWindowAtTheTopic()
{
    QVERIFY(!HelpWindow::s_instance);
    HelpWindow* first = HelpWindow::showHelp(QStringLiteral("de"), QString());
    QVERIFY(first);
    QCOMPARE(HelpWindow::s_instance.data(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->topic(), QStringLiteral("inicio"));
    QCOMPARE(first->languageCode(), QStringLiteral("de"));

    HelpWindow* second = HelpWindow::showHelp(QStringLiteral("es"), QStringLiteral("vallas"));
    QCOMPARE(second, first);
    QCOMPARE(second->topic(), QStringLiteral("vallas"));
    QCOMPARE(second->languageCode(), QStringLiteral("es"));

    // A language switch keeps the page shown.
    second->setLanguage(QStringLiteral("fr"));
    QCOMPARE(second->languageCode(), QStringLiteral("fr"));
    QCOMPARE(second->topic(), QStringLiteral("vallas"));

    delete first;
    QVERIFY(!HelpWindow::s_instance);
}

QTEST_MAIN(HelpWindowTest)
#include "tst_helpwindow.moc"
