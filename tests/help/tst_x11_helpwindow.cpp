// The help window on an X server with a window manager, in every language
// whose manual is built in: it is managed and activated, the contents show the
// language's section titles, a page opens, a keyword of the language finds its
// page and the A to Z tab offers the language's letters. Its page, contents,
// A to Z index, a page of tables, pages with paths and search results are
// saved as screenshots (under <build>/screenshots/help; Spanish also in a dark
// palette) for inspection, right to left where the language is written so.

#include "common/i18n.h"
#include "help/helpwindow.h"
#include "resources/resources.h"
#include "support/view_windowmanager.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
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
    I18n m_i18n;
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
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("dark");
    const QStringList langs = QDir(QStringLiteral(":/help")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QVERIFY(langs.contains(QStringLiteral("es")));
    for (const QString& lang : langs)
        QTest::newRow(qPrintable(lang + QStringLiteral("-light"))) << lang << false;
    QTest::newRow("es-dark") << QStringLiteral("es") << true;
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

// A keyword of the trash page as a reader of the language would search for
// it: the first one that the Spanish page does not have, so a hit shows that
// the translated keywords are searched.
static QString translatedKeyword(const QString& lang)
{
    const QString page = QStringLiteral("iconos-papelera");
    const QStringList own = HelpContent::topic(lang, page, HelpContent::currentPlatform()).keywords;
    const QStringList spanish = HelpContent::topic(QStringLiteral("es"), page, HelpContent::currentPlatform()).keywords;
    for (const QString& keyword : own) {
        if (lang == QLatin1StringView("es") || !spanish.contains(keyword, Qt::CaseInsensitive))
            return keyword;
    }
    return {};
}

void X11HelpWindowTest::screenshots()
{
    QFETCH(QString, lang);
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    // The interface in the same language, as the program runs it: catalogue,
    // locale and layout direction.
    m_i18n.apply(lang);
    const bool rightToLeft = lang == QLatin1StringView("ar") || lang == QLatin1StringView("he");

    HelpWindow* w = HelpWindow::showHelp(lang, QStringLiteral("vallas-crear"));
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(w->languageCode(), lang);
    QCOMPARE(w->topic(), QStringLiteral("vallas-crear"));
    QCOMPARE(w->isRightToLeft(), rightToLeft);
    const HelpContent::Topic shown = HelpContent::topic(lang, w->topic(), HelpContent::currentPlatform());
    QCOMPARE(shown.language, lang);
    auto* browser = w->findChild<QTextBrowser*>(QStringLiteral("browser"));
    QVERIFY(browser);
    QVERIFY2(browser->toPlainText().startsWith(shown.title), "the page shown is the language's own");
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
    save(lang + QStringLiteral("-page"));
    // A page of tables, read from the right in Arabic and Hebrew.
    w->open(QStringLiteral("atajos-teclado-general"));
    save(lang + QStringLiteral("-table"));

    // The contents: the language's section titles, none of them Spanish ones
    // left untranslated unless the word is a name.
    auto* tree = w->findChild<QTreeWidget*>(QStringLiteral("contentsTree"));
    QVERIFY(tree);
    const QList<HelpContent::Section> sections = HelpContent::manual(lang, HelpContent::currentPlatform());
    QCOMPARE(tree->topLevelItemCount(), sections.size());
    for (int i = 0; i < sections.size(); ++i)
        QCOMPARE(tree->topLevelItem(i)->text(0), sections.at(i).title);
    if (lang != QLatin1StringView("es"))
        QVERIFY(tree->topLevelItem(0)->text(0)
                != HelpContent::manual(QStringLiteral("es"), HelpContent::currentPlatform()).first().title);
    w->open(QStringLiteral("configuracion-general"));
    save(lang + QStringLiteral("-contents"));

    // The A to Z tab offers the letters of the language's alphabet.
    const QStringList alphabet = HelpContent::alphabet(lang);
    const QStringList offered = w->letters();
    QStringList own;
    for (const QString& letter : offered) {
        if (alphabet.contains(letter))
            own.append(letter);
        else
            QVERIFY2(letter == QLatin1StringView("#") || letter == QStringLiteral("A–Z"), qPrintable(letter));
    }
    QVERIFY2(own.size() >= std::min<qsizetype>(5, alphabet.size()), qPrintable(offered.join(u' ')));
    QVERIFY(w->selectLetter(own.at(own.size() / 4)) > 0);
    save(lang + QStringLiteral("-az-index"));

    const QString keyword = translatedKeyword(lang);
    QVERIFY2(!keyword.isEmpty(), "the trash page has a keyword of its own");
    w->search(keyword);
    QVERIFY2(w->resultCount() > 0, qPrintable(keyword));
    auto* results = w->findChild<QListWidget*>(QStringLiteral("resultsList"));
    bool found = false;
    for (int row = 0; row < results->count(); ++row)
        found = found || results->item(row)->data(Qt::UserRole).toString() == QLatin1StringView("iconos-papelera");
    QVERIFY2(found, qPrintable(keyword + QStringLiteral(" finds no trash page")));
    results->setCurrentRow(0);
    QCOMPARE(w->topic(), results->item(0)->data(Qt::UserRole).toString());
    w->jumpToMatch(1);
    save(lang + QStringLiteral("-search"));

    // Paths and commands among the words, in the page and in the results'
    // excerpts: as typed, left to right, also in Arabic and Hebrew.
    w->search(QString());
    tabs->setCurrentIndex(0);
    for (const QString& topic : {QStringLiteral("inicio-extension-gnome"), QStringLiteral("despliegue-datos")}) {
        w->open(topic);
        save(lang + u'-' + topic);
    }
    w->search(QStringLiteral("quenmark-zlv.log"));
    QVERIFY(w->resultCount() > 0);
    save(lang + QStringLiteral("-search-paths"));
    w->search(QString());
}

QTEST_MAIN(X11HelpWindowTest)
#include "tst_x11_helpwindow.moc"
