// The help window with the built-in Spanish manual on an X server with a
// window manager: it is managed and activated, and its page, contents, A to Z
// index and a search result are saved as screenshots in a light and a dark
// palette (under <build>/screenshots/help) for inspection.

#include "help/helpwindow.h"
#include "resources/resources.h"
#include "support/view_windowmanager.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

using namespace zv;

class X11HelpWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void screenshots_data();
    void screenshots();

private:
    zvtest::WindowManager m_windowManager;
    QString m_folder;
};

void X11HelpWindowTest::initTestCase()
{
    QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
    QVERIFY2(m_windowManager.start(), "openbox is part of the build root");
    QTRY_VERIFY_WITH_TIMEOUT(zvtest::WindowManager::runs(), 10000);
    initResources();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_folder = QStringLiteral(ZV_BINARY_DIR "/screenshots/help");
    QVERIFY(QDir().mkpath(m_folder));
}

void X11HelpWindowTest::cleanupTestCase()
{
    delete HelpWindow::s_instance;
    m_windowManager.stop();
}

void X11HelpWindowTest::screenshots_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

static QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2a, 0x2e, 0x32));
    p.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    p.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    p.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
    p.setColor(QPalette::ToolTipText, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
    p.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    return p;
}

// A screenshot that shows something: more than a handful of colours.
static bool showsSomething(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    }
    return colours.size() > 8;
}

void X11HelpWindowTest::screenshots()
{
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());

    HelpWindow* w = HelpWindow::showHelp(QStringLiteral("es"), QStringLiteral("vallas-crear"));
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(w->topic(), QStringLiteral("vallas-crear"));
    const QString base = w->palette().color(QPalette::Base).name();
    QVERIFY2(w->css().contains(QStringLiteral("background:") + base), "the page takes the palette's colours");
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("tabs"));
    QVERIFY(tabs);
    const QString mode = dark ? QStringLiteral("dark") : QStringLiteral("light");
    const auto save = [&](const QString& name) {
        QCoreApplication::processEvents();
        const QImage shot = w->grab().toImage();
        const QString path = QStringLiteral("%1/%2-%3.png").arg(m_folder, name, mode);
        QVERIFY2(shot.save(path), qPrintable(path));
        QVERIFY2(showsSomething(shot), qPrintable(path + QStringLiteral(" is blank")));
    };

    w->search(QString());
    tabs->setCurrentIndex(0);
    save(QStringLiteral("page"));

    w->open(QStringLiteral("configuracion-general"));
    save(QStringLiteral("contents"));

    QVERIFY(w->selectLetter(QStringLiteral("C")) > 0);
    save(QStringLiteral("az-index"));

    w->search(QStringLiteral("papelera"));
    QVERIFY(w->resultCount() > 0);
    auto* results = w->findChild<QListWidget*>(QStringLiteral("resultsList"));
    results->setCurrentRow(0);
    QCOMPARE(w->topic(), results->item(0)->data(Qt::UserRole).toString());
    w->jumpToMatch(1);
    save(QStringLiteral("search"));
    w->search(QString());
}

QTEST_MAIN(X11HelpWindowTest)
#include "tst_x11_helpwindow.moc"
