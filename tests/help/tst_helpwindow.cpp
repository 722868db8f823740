// The help window over a small mounted manual: the one window of showHelp, the
// history, links, languages, the contents tree, the A to Z tab, the results,
// the marks in the page with F3, Escape, the page's colours, and pages and
// code in a right-to-left language.

#include "help/helpwindow.h"

#include "common/helpcontext.h"
#include "common/textdirection.h"
#include "support/help_manualfixture.h"
#include "support/view_menutext.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QDesktopServices>
#include <QGlyphRun>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabWidget>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTextTable>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace zv;
using namespace Qt::StringLiterals;
using helpfixture::page;

// Receives the links that leave the program.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void openUrl(const QUrl& url) { urls.append(url); }
};

class HelpWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showHelpIsOneWindowAtTheTopic();
    void historyAndLinks();
    void languageSwitchRendersAgain();
    void contentsTree();
    void lettersOfTheIndex();
    void searchResults();
    void marksAndF3();
    void escapeAndPalette();
    void pageFollowsItsLanguagesDirection_data();
    void pageFollowsItsLanguagesDirection();
    void codeReadsAsTyped_data();
    void codeReadsAsTyped();
    void arrowsPointTheWayOfTheInterface();

private:
    helpfixture::Manual m_manual;
    UrlCatcher m_urls;
};

template<typename T>
static T* part(HelpWindow& w, const char* name)
{
    T* widget = w.findChild<T*>(QLatin1StringView(name));
    if (!widget)
        qFatal("no %s in the help window", name);
    return widget;
}

void HelpWindowTest::initTestCase()
{
    QString longBody;
    for (int i = 0; i < 80; ++i)
        longBody += QStringLiteral("Párrafo %1 de relleno.\n\n").arg(i);
    longBody += QStringLiteral("<a name=\"fin\"></a>Final del cerco.");

    m_manual.addSections("es", {{"inicio", "Primeros pasos"}, {"vallas", "Trabajar con cercos"}});
    m_manual.add("es", "inicio.md",
                 page("inicio", "Primeros pasos", "inicio", 0,
                      "Vea [crear](vallas-crear), [el final](vallas#fin), [web](https://example.org/x) y "
                      "[correo](mailto:ayuda@example.org).",
                      "index_terms:\n  - Ñandú\n  - árbol\n  - 2 cercos"));
    m_manual.add("es", "inicio-esta-ayuda.md", page("inicio-esta-ayuda", "Esta ayuda", "inicio", 10, "La ayuda."));
    m_manual.add("es", "vallas.md", page("vallas", "Trabajar con cercos", "vallas", 0, longBody));
    m_manual.add("es", "vallas-crear.md",
                 page("vallas-crear", "Crear un cerco", "vallas", 10,
                      "Configuración, luego configuracion y al fin CONFIGURACIÓN de la Straße.",
                      "index_terms: [cerco, Nube]"));
    m_manual.add("es", "vallas-mover.md", page("vallas-mover", "Mover", "vallas", 20, "Arrastre la configuración."));
    m_manual.add("es", "vallas-borrar.md", page("vallas-borrar", "Borrar", "vallas", 30, "Se borra."));
    m_manual.add("en", "sections.yaml", QStringLiteral("- id: vallas\n  title: Working with fences\n"));
    m_manual.add("en", "vallas-crear.md",
                 page("vallas-crear", "Create a fence", "vallas", 10, "Create one. Configuration."));
    m_manual.add("ru", "inicio.md",
                 page("inicio", "Начало", "inicio", 0, "Текст.", "index_terms: [Xfce, ёлка, 1 экран, KDE]"));
    // A page with a table of controls, in German and in Hebrew, whose Hebrew
    // title begins with the product's name.
    m_manual.addSections("de", {{"vallas", u"Mit Zäunen arbeiten"_s}});
    m_manual.add("de", "tabla.md",
                 page("tabla", u"Quenmark Zelvane und seine Bedienelemente"_s, "vallas", 40,
                      u"| Element | Was es tut |\n|---|---|\n| „Titel“ | Der Name des Zauns |\n"_s));
    m_manual.addSections("he", {{"vallas", u"עבודה עם גדרות"_s}});
    m_manual.add("he", "tabla.md",
                 page("tabla", u"Quenmark Zelvane והפקדים שלו"_s, "vallas", 40,
                      u"| פקד | מה הוא עושה |\n|---|---|\n| «כותרת» | השם של הגדר |\n"_s));
    // A page with a path in a sentence and in a note, and a log file's path
    // in a code block.
    const auto paths = [](const QString& before, const QString& after) -> QString {
        const QString sentence = before + u" `~/.config/quenmark/quenmark-zlv/` "_s + after;
        return sentence + u"\n\n> "_s + sentence
               + u"\n\n```\n~/.local/state/quenmark/quenmark-zlv/quenmark-zlv.log\n```"_s;
    };
    m_manual.add("es", "datos.md",
                 page("datos", u"Los datos"_s, "inicio", 20, paths(u"Se guardan en"_s, u"al salir."_s)));
    m_manual.add("he", "datos.md",
                 page("datos", u"הנתונים"_s, "vallas", 50, paths(u"הם נשמרים בתיקייה"_s, u"ביציאה."_s)));
    m_manual.add("ar", "datos.md",
                 page("datos", u"البيانات"_s, "vallas", 50, paths(u"تُحفظ في المجلد"_s, u"عند الخروج."_s)));
    QString error;
    QVERIFY2(m_manual.mount(&error), qPrintable(error));
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_urls, "openUrl");
}

void HelpWindowTest::showHelpIsOneWindowAtTheTopic()
{
    // F1 over a widget with a topic opens that page, through the callback
    // that start-up installs.
    helpctx::install([](const QString& topic) { HelpWindow::showHelp(QStringLiteral("es"), topic); });
    QWidget widget;
    helpctx::setTopic(&widget, "vallas-mover");
    widget.show();
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    QTest::keyClick(&widget, Qt::Key_F1);
    HelpWindow* first = HelpWindow::s_instance;
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->topic(), QStringLiteral("vallas-mover"));

    QCOMPARE(HelpWindow::showHelp(QStringLiteral("es"), QString()), first);
    QCOMPARE(first->topic(), QStringLiteral("inicio"));
    QVERIFY(part<QToolButton>(*first, "backButton")->isEnabled());
    QVERIFY(first->shownHtml().contains(QStringLiteral("Primeros pasos")));

    // A page the manual lacks changes nothing.
    HelpWindow::showHelp(QStringLiteral("es"), QStringLiteral("no-existe"));
    QCOMPARE(first->topic(), QStringLiteral("inicio"));

    // Closing only hides it; the next request shows the same window.
    first->close();
    QCOMPARE(HelpWindow::showHelp(QStringLiteral("es"), QStringLiteral("vallas")), first);
    QVERIFY(first->isVisible());
    delete first;
    QVERIFY(!HelpWindow::s_instance);

    HelpWindow* fresh = HelpWindow::showHelp(QStringLiteral("es"), QString());
    QCOMPARE(fresh->topic(), QStringLiteral("inicio"));
    QVERIFY(!part<QToolButton>(*fresh, "backButton")->isEnabled());
    QVERIFY(!part<QToolButton>(*fresh, "forwardButton")->isEnabled());
    delete fresh;
}

void HelpWindowTest::historyAndLinks()
{
    HelpWindow w;
    w.setLanguage(QStringLiteral("es"));
    auto* back = part<QToolButton>(w, "backButton");
    auto* forward = part<QToolButton>(w, "forwardButton");
    auto* browser = part<QTextBrowser>(w, "browser");
    w.show();
    w.open(QStringLiteral("inicio"));
    w.open(QStringLiteral("vallas-crear"));
    w.open(QStringLiteral("vallas-mover"));
    back->click();
    back->click();
    QCOMPARE(w.topic(), QStringLiteral("inicio"));
    QVERIFY(!back->isEnabled());
    QVERIFY(forward->isEnabled());
    w.goForward();
    QCOMPARE(w.topic(), QStringLiteral("vallas-crear"));
    w.open(QStringLiteral("vallas-borrar"));
    QVERIFY(!forward->isEnabled());
    w.goBack();
    QCOMPARE(w.topic(), QStringLiteral("vallas-crear"));
    w.goBack();
    QCOMPARE(w.topic(), QStringLiteral("inicio"));

    // Links that leave the program go to the desktop and change nothing here.
    w.openLink(QUrl(QStringLiteral("https://example.org/x")));
    w.openLink(QUrl(QStringLiteral("mailto:ayuda@example.org")));
    QCOMPARE(m_urls.urls.size(), 2);
    QCOMPARE(w.topic(), QStringLiteral("inicio"));
    w.openLink(QUrl(QStringLiteral("file:///etc/passwd")));
    w.openLink(QUrl(QStringLiteral("#no-existe")));
    QCOMPARE(w.topic(), QStringLiteral("inicio"));

    // A page link, as the page's own HTML writes it, is clicked.
    QVERIFY(w.shownHtml().contains(QStringLiteral("href=\"#vallas-crear\"")));
    w.openLink(QUrl(QStringLiteral("#vallas-crear")));
    QCOMPARE(w.topic(), QStringLiteral("vallas-crear"));

    // An anchor scrolls; the same page with an anchor adds no history; the
    // page itself again goes to the top; back shows a page from its top.
    w.openLink(QUrl(QStringLiteral("#vallas/fin")));
    QCOMPARE(w.topic(), QStringLiteral("vallas"));
    QScrollBar* scroll = browser->verticalScrollBar();
    QVERIFY(scroll->value() > 0);
    w.openLink(QUrl(QStringLiteral("#vallas")));
    QCOMPARE(scroll->value(), 0);
    w.openLink(QUrl(QStringLiteral("#vallas/fin")));
    QVERIFY(scroll->value() > 0);
    w.goBack();
    QCOMPARE(w.topic(), QStringLiteral("vallas-crear"));
    w.goForward();
    QCOMPARE(w.topic(), QStringLiteral("vallas"));
    QCOMPARE(scroll->value(), 0);
}

void HelpWindowTest::languageSwitchRendersAgain()
{
    HelpWindow w;
    w.setLanguage(QStringLiteral("es"));
    w.open(QStringLiteral("inicio"));
    w.open(QStringLiteral("vallas-crear"));
    w.search(QStringLiteral("configuracion"));
    QCOMPARE(w.resultCount(), 2);

    // setLanguage keeps the page, in the new language, and empties the history.
    w.setLanguage(QStringLiteral("en"));
    QCOMPARE(w.languageCode(), QStringLiteral("en"));
    QCOMPARE(w.topic(), QStringLiteral("vallas-crear"));
    QVERIFY(w.shownHtml().contains(QStringLiteral("Create a fence")));
    QVERIFY(!part<QToolButton>(w, "backButton")->isEnabled());
    // The results were redone: the English page no longer has the word.
    QCOMPARE(w.resultCount(), 1);
    QCOMPARE(part<QTreeWidget>(w, "contentsTree")->topLevelItem(1)->text(0), QStringLiteral("Working with fences"));

    HelpWindow::s_instance = &w;
    QCOMPARE(HelpWindow::showHelp(QStringLiteral("es"), QStringLiteral("inicio")), &w);
    QCOMPARE(w.topic(), QStringLiteral("inicio"));
    w.goBack();
    QCOMPARE(w.topic(), QStringLiteral("vallas-crear"));
    QVERIFY(w.shownHtml().contains(QStringLiteral("Crear un cerco")));
    QVERIFY(!part<QToolButton>(w, "backButton")->isEnabled());
    HelpWindow::s_instance = nullptr;
}

void HelpWindowTest::contentsTree()
{
    HelpWindow w;
    w.setLanguage(QStringLiteral("es"));
    auto* tree = part<QTreeWidget>(w, "contentsTree");
    QCOMPARE(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* fences = tree->topLevelItem(1);
    QCOMPARE(fences->text(0), QStringLiteral("Trabajar con cercos"));
    QVERIFY(fences->font(0).bold());
    QCOMPARE(fences->childCount(), 3); // the start page has no row of its own
    QVERIFY(!fences->isExpanded());

    Q_EMIT tree->itemClicked(fences, 0);
    QCOMPARE(w.topic(), QStringLiteral("vallas"));
    QCOMPARE(tree->currentItem(), fences);
    w.open(QStringLiteral("vallas-mover"));
    QVERIFY(fences->isExpanded());
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Mover"));
    Q_EMIT tree->itemActivated(fences->child(2), 0);
    QCOMPARE(w.topic(), QStringLiteral("vallas-borrar"));
}

void HelpWindowTest::lettersOfTheIndex()
{
    HelpWindow w;
    w.setLanguage(QStringLiteral("es"));
    auto* tabs = part<QTabWidget>(w, "tabs");
    auto* list = part<QListWidget>(w, "letterList");
    auto* bar = part<QWidget>(w, "letterBar");
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(w.letters(), (QStringList{"A", "C", "N", "Ñ", "#"}));
    QCOMPARE(bar->findChildren<QToolButton*>().size(), 28); // 27 letters and "#"
    // The list already shows the first letter with terms, without a tab change.
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("árbol"));
    QCOMPARE(list->item(0)->toolTip(), QStringLiteral("Primeros pasos"));

    QCOMPARE(w.selectLetter(QStringLiteral("N")), 1);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Nube"));
    QCOMPARE(w.selectLetter(QStringLiteral("#")), 1);
    Q_EMIT list->itemClicked(list->item(0));
    QCOMPARE(w.topic(), QStringLiteral("inicio"));

    // Russian: the Latin terms gather under "A–Z" after Я, then "#"; 31
    // buttons in rows of ten.
    w.setLanguage(QStringLiteral("ru"));
    QCOMPARE(w.letters(), (QStringList{"Е", "A–Z", "#"}));
    auto* grid = qobject_cast<QGridLayout*>(bar->layout());
    QVERIFY(grid);
    QCOMPARE(grid->count(), 31);
    QCOMPARE(grid->rowCount(), 4);
    auto* az = qobject_cast<QToolButton*>(grid->itemAtPosition(2, 9)->widget());
    QCOMPARE(az->text(), QStringLiteral("A–Z"));
    QCOMPARE(qobject_cast<QToolButton*>(grid->itemAtPosition(3, 0)->widget())->text(), QStringLiteral("#"));
    az->click();
    // With the Spanish pages the Russian folder lacks, ordered by their keys.
    QStringList latin;
    for (int i = 0; i < list->count(); ++i)
        latin.append(list->item(i)->text());
    QCOMPARE(latin, (QStringList{"cerco", "KDE", "Nube", "Xfce"}));
    QVERIFY(az->isChecked());
}

void HelpWindowTest::searchResults()
{
    HelpWindow w;
    w.setLanguage(QStringLiteral("es"));
    w.open(QStringLiteral("inicio"));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* tabs = part<QTabWidget>(w, "tabs");
    auto* box = part<QLineEdit>(w, "searchBox");
    auto* results = part<QListWidget>(w, "resultsList");
    auto* label = part<QLabel>(w, "resultsLabel");

    QTest::keyClicks(box, QStringLiteral("zzz"));
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(label->text(), QStringLiteral("No se encontró «%1» en el manual.").arg(isolatedName(QStringLiteral("zzz"))));
    QCOMPARE(w.resultCount(), 0);
    QCOMPARE(w.topic(), QStringLiteral("inicio")); // typing opens nothing

    box->setText(QStringLiteral("  "));
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(label->text().isEmpty());

    box->setFocus();
    box->setText(QStringLiteral("CONFIGURACION"));
    QCOMPARE(w.resultCount(), 2);
    QVERIFY(label->text().startsWith(QStringLiteral("2 resultado")));
    QCOMPARE(results->item(0)->text().section(u'\n', 0, 0), QStringLiteral("Trabajar con cercos \u203A Crear un cerco"));
    QCOMPARE(w.topic(), QStringLiteral("inicio"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(w.topic(), QStringLiteral("vallas-crear"));
    QVERIFY(results->hasFocus());
    QTest::keyClick(results, Qt::Key_Down);
    QCOMPARE(w.topic(), QStringLiteral("vallas-mover"));
}

void HelpWindowTest::marksAndF3()
{
    HelpWindow w;
    w.setLanguage(QStringLiteral("es"));
    w.open(QStringLiteral("vallas-crear"));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* browser = part<QTextBrowser>(w, "browser");
    const QString raw = browser->document()->toRawText();
    const auto marked = [&] {
        QStringList texts;
        for (const QTextEdit::ExtraSelection& s : browser->extraSelections())
            texts.append(s.cursor.selectedText());
        return texts;
    };
    const auto caret = [&] { return browser->textCursor().position(); };

    w.search(QStringLiteral("CONFIGURACION"));
    QCOMPARE(marked(), (QStringList{"Configuración", "configuracion", "CONFIGURACIÓN"}));
    const int first = int(raw.indexOf(QStringLiteral("Configuración")));
    const int last = int(raw.indexOf(QStringLiteral("CONFIGURACIÓN")));
    QTest::keyClick(&w, Qt::Key_F3);
    QCOMPARE(caret(), first);
    QTest::keyClick(&w, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(caret(), last);
    QTest::keyClick(&w, Qt::Key_F3);
    QCOMPARE(caret(), first); // past the last wraps to the first
    QTest::keyClick(&w, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(caret(), last);

    // Two words: F3 follows the page's order, not the query's; a letter that
    // folds to two is marked whole.
    w.search(QStringLiteral("strasse luego"));
    QCOMPARE(marked(), (QStringList{"Straße", "luego"}));
    w.jumpToMatch(1);
    QCOMPARE(caret(), int(raw.indexOf(QStringLiteral("luego"))));
    w.jumpToMatch(1);
    QCOMPARE(caret(), int(raw.indexOf(QStringLiteral("Straße"))));

    // Another page keeps the search and marks it; a blank box removes marks.
    w.search(QStringLiteral("configuración"));
    w.open(QStringLiteral("vallas-mover"));
    QCOMPARE(marked(), (QStringList{"configuración"}));
    w.search(QString());
    QVERIFY(marked().isEmpty());
}

void HelpWindowTest::escapeAndPalette()
{
    HelpWindow w;
    w.setLanguage(QStringLiteral("es"));
    w.open(QStringLiteral("inicio"));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* box = part<QLineEdit>(w, "searchBox");
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("cerco"));
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(box->text().isEmpty());
    QVERIFY(w.isVisible());
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!w.isVisible());

    // A dark palette renders the page again in its colours.
    QPalette dark = w.palette();
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    w.setPalette(dark);
    QCOMPARE(w.topic(), QStringLiteral("inicio"));
    const QString css = w.css();
    QVERIFY(css.startsWith(QStringLiteral("<style>body { background:#202020; color:#f0f0f0; }")));
    QVERIFY(css.contains(QStringLiteral("h1 { font-size:x-large; color:#3daee9;")));
    // 12 % and 30 % of the way from the base to the text.
    QVERIFY(css.contains(QStringLiteral("table.grid th { background:#393939;")));
    QVERIFY(css.contains(QStringLiteral("border-bottom:1px solid #5e5e5e;")));
    QVERIFY(w.shownHtml().contains(QStringLiteral("#3daee9")));
}

void HelpWindowTest::pageFollowsItsLanguagesDirection_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("description");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("de") << u"de"_s << u"Element"_s << u"Was es tut"_s << Qt::LeftToRight;
    QTest::newRow("he") << u"he"_s << u"פקד"_s << u"מה הוא עושה"_s << Qt::RightToLeft;
}

void HelpWindowTest::pageFollowsItsLanguagesDirection()
{
    QFETCH(QString, lang);
    QFETCH(QString, control);
    QFETCH(QString, description);
    QFETCH(Qt::LayoutDirection, direction);
    HelpWindow w;
    w.setLanguage(lang);
    w.open(u"tabla"_s);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* browser = part<QTextBrowser>(w, "browser");

    // Every paragraph, the title beginning with a Latin name among them, and
    // every table cell go the page's way.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.textDirection(), direction);

    // The column of the control's name comes first: at the right in Hebrew.
    QTextTable* table = nullptr;
    for (QTextFrame* frame : browser->document()->rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable*>(frame);
    QVERIFY(table);
    QCOMPARE(table->columns(), 2);
    const auto leftOf = [&](const QString& text) {
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(0, c);
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            if (cursor.selectedText() == text)
                return browser->document()->documentLayout()->blockBoundingRect(cell.firstCursorPosition().block()).left();
        }
        return qreal(-1);
    };
    const qreal controlLeft = leftOf(control);
    const qreal descriptionLeft = leftOf(description);
    QVERIFY(controlLeft >= 0 && descriptionLeft >= 0);
    QCOMPARE(controlLeft > descriptionLeft, direction == Qt::RightToLeft);
}

// Where each character of text[from, from + length) is drawn, in the order of
// the text: the origins of their glyphs, -1 for a character without a glyph.
static QList<qreal> glyphOrigins(const QTextLayout& layout, qsizetype from, qsizetype length)
{
    QList<qreal> origins;
    for (qsizetype i = from; i < from + length; ++i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(int(i), 1);
        origins.append(runs.isEmpty() ? qreal(-1) : runs.first().positions().value(0).x());
    }
    return origins;
}

// Drawn one after the other from left to right; letters of a ligature ("fi")
// share their glyph.
static bool leftToRight(const QList<qreal>& origins)
{
    return origins.size() > 1 && *std::min_element(origins.cbegin(), origins.cend()) >= 0
           && std::adjacent_find(origins.cbegin(), origins.cend(), std::greater<>()) == origins.cend()
           && origins.first() < origins.last();
}

// The horizontal stretch that text[from, from + length) covers.
static std::pair<qreal, qreal> stretch(const QTextLayout& layout, qsizetype from, qsizetype length)
{
    QRectF covered;
    for (const QGlyphRun& run : layout.glyphRuns(int(from), int(length)))
        covered |= run.boundingRect();
    return {covered.left(), covered.right()};
}

void HelpWindowTest::codeReadsAsTyped_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("es") << u"es"_s << u"Se guardan en"_s << u"al salir."_s;
    QTest::newRow("he") << u"he"_s << u"הם נשמרים בתיקייה"_s << u"ביציאה."_s;
    QTest::newRow("ar") << u"ar"_s << u"تُحفظ في المجلد"_s << u"عند الخروج."_s;
}

// A path or a command reads as it is typed, left to right, also inside
// right-to-left prose, and still stands between the words around it; so in a
// note, a code block and a result's excerpt. A copy gives it as typed.
void HelpWindowTest::codeReadsAsTyped()
{
    QFETCH(QString, lang);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const QString path = u"~/.config/quenmark/quenmark-zlv/"_s;
    const QString log = u"~/.local/state/quenmark/quenmark-zlv/quenmark-zlv.log"_s;
    const bool rightToLeft = lang != u"es"_s;
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    HelpWindow w;
    w.setLanguage(lang);
    w.open(u"datos"_s);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* browser = part<QTextBrowser>(w, "browser");
    QTextDocument* document = browser->document();
    document->documentLayout()->documentSize(); // lays every block out

    QList<QTextBlock> sentences; // the paragraph and the note
    QTextBlock code;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.text().contains(path))
            sentences.append(block);
        else if (block.text().contains(log))
            code = block;
    }
    QCOMPARE(sentences.size(), 2);
    QVERIFY(code.isValid());
    for (const QTextBlock& sentence : std::as_const(sentences)) {
        const QString text = sentence.text();
        const QTextLayout& layout = *sentence.layout();
        const qsizetype at = text.indexOf(path);
        QVERIFY2(leftToRight(glyphOrigins(layout, at, path.size())), qPrintable(text));
        const auto [spanLeft, spanRight] = stretch(layout, at, path.size());
        const auto [beforeLeft, beforeRight] = stretch(layout, text.indexOf(before), before.size());
        const auto [afterLeft, afterRight] = stretch(layout, text.indexOf(after), after.size());
        if (rightToLeft)
            QVERIFY(afterRight <= spanLeft && spanRight <= beforeLeft);
        else
            QVERIFY(beforeRight <= spanLeft && spanRight <= afterLeft);
    }
    QVERIFY(leftToRight(glyphOrigins(*code.layout(), code.text().indexOf(log), log.size())));

    QTextCursor selection(sentences.first());
    selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    browser->setTextCursor(selection);
    browser->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), before + u' ' + path + u' ' + after);

    // A result's excerpt, laid out as the list lays its rows out.
    w.search(u"quenmark-zlv.log"_s);
    auto* results = part<QListWidget>(w, "resultsList");
    QCOMPARE(results->count(), 1);
    const QString excerpt = results->item(0)->text().section(u'\n', 1);
    QTextLayout row(excerpt, results->font());
    QTextOption option;
    option.setTextDirection(results->layoutDirection());
    row.setTextOption(option);
    row.beginLayout();
    row.createLine().setLineWidth(100000);
    row.endLayout();
    QVERIFY2(leftToRight(glyphOrigins(row, excerpt.indexOf(log), log.size())), qPrintable(excerpt));
    w.search(QString());
}

void HelpWindowTest::arrowsPointTheWayOfTheInterface()
{
    zvtest::useIconTheme();
    HelpWindow w;
    auto* back = part<QToolButton>(w, "backButton");
    auto* forward = part<QToolButton>(w, "forwardButton");
    QCOMPARE(back->icon().name(), u"go-previous"_s);
    QCOMPARE(forward->icon().name(), u"go-next"_s);
    // The window stays open while the interface turns right to left and back.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QTRY_COMPARE(back->icon().name(), u"go-next"_s);
    QCOMPARE(forward->icon().name(), u"go-previous"_s);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QTRY_COMPARE(back->icon().name(), u"go-previous"_s);
}

QTEST_MAIN(HelpWindowTest)
#include "tst_helpwindow.moc"
