// The manual's Markdown dialect to HTML, construct by construct, and lines that
// once sent the list rule round in circles.

#include "help/helpcontent.h"

#include <QtTest>

#include <future>
#include <thread>

// Converts small Markdown samples and compares the complete HTML, so a changed space or line break
// fails a row as surely as a wrong tag. Most samples are rows that toHtml_data supplies and toHtml
// runs one by one. The remaining inputs, chosen because they test whether the converter finishes
// at all, run on a separate thread under a time limit.
class HelpHtmlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toHtml_data();
    void toHtml();
    void deepIndentedListLinesEnd();
};

// Each block in the expected output ends with a line break, the last one included. Keep that in
// mind when adding rows.
void HelpHtmlTest::toHtml_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("html");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("lines join into one paragraph; a blank line splits")
        << QStringLiteral("uno\r\n  dos\n\ntres") << QStringLiteral("<p>uno dos</p>\n<p>tres</p>\n");
    // Only two and three hashes make headings. The two other lines are ordinary text, so they also
    // join into one paragraph.
    QTest::newRow("headings; one or four hashes are text")
        << QStringLiteral("## Dos\n### Tres **b**\n#### no\n# tampoco")
        << QStringLiteral("<h2>Dos</h2>\n<h3>Tres <b>b</b></h3>\n<p>#### no # tampoco</p>\n");
    // The space after > is optional and the mark may be indented. A note also ends the paragraph
    // before it without needing a blank line.
    QTest::newRow("note lines join")
        << QStringLiteral("Antes\n> uno\n  >dos\nDespués")
        << QStringLiteral("<p>Antes</p>\n<table class=\"note\" width=\"100%\"><tr><td>uno dos</td></tr></table>\n"
                          "<p>Después</p>\n");
    // Cells are split at bars before code is recognised. The bar inside `x|` therefore cuts it
    // into two cells, each left with an unpaired backtick that stays as text.
    QTest::newRow("table with a header; a later separator makes no row; a bare bar is one empty cell")
        << QStringLiteral("| a | b |\n|:---|---:|\n| 1 | `x|` |\n|---|\n|")
        << QStringLiteral("<table class=\"grid\" width=\"100%\">\n<tr><th>a</th><th>b</th></tr>\n"
                          "<tr><td>1</td><td>`x</td><td>`</td></tr>\n<tr><td></td></tr>\n</table>\n");
    // The header cells depend on the separator in the second line; without it the first row is an
    // ordinary one.
    QTest::newRow("table without a separator")
        << QStringLiteral("| a |\n| 1 |")
        << QStringLiteral("<table class=\"grid\" width=\"100%\">\n<tr><td>a</td></tr>\n<tr><td>1</td></tr>\n</table>\n");
    QTest::newRow("numbered item then an unindented bullet: two lists")
        << QStringLiteral("1. uno\n- dos") << QStringLiteral("<ol><li>uno</li></ol>\n<ul><li>dos</li></ul>\n");
    QTest::newRow("a blank line between items: two lists")
        << QStringLiteral("- a\n\n- b\ntexto") << QStringLiteral("<ul><li>a</li></ul>\n<ul><li>b</li></ul>\n<p>texto</p>\n");
    // The starting number 3 is not carried into the output. Both bullet characters feed the same
    // nested list, which closes inside item "a" before "b" begins.
    QTest::newRow("indented bullets nest inside the item")
        << QStringLiteral("3. a\n  - x\n  * y\n4. b")
        << QStringLiteral("<ol><li>a<ul><li>x</li><li>y</li></ul></li><li>b</li></ol>\n");
    // Under an item only indented bullets nest. An indented number such as "2." is read as more
    // text of the item.
    QTest::newRow("indented text continues the item")
        << QStringLiteral("- a\n  sigue\n  2. más")
        << QStringLiteral("<ul><li>a sigue 2. más</li></ul>\n");
    // The word after the opening fence is dropped. The empty line before the closing fence belongs
    // to the code, hence the line break just before the closing tag.
    QTest::newRow("code fence keeps spaces and escapes")
        << QStringLiteral("```sh\n  a & <b>\n\n```\ntras")
        << QStringLiteral("<pre>  a &amp; &lt;b&gt;\n</pre>\n<p>tras</p>\n");
    QTest::newRow("an unclosed fence runs to the end")
        << QStringLiteral("```\nx") << QStringLiteral("<pre>x</pre>\n");
    // A page link becomes an internal one: .md is dropped, a # goes in front, and the anchor
    // follows a slash, so vallas-crear.md#paso turns into #vallas-crear/paso. Spaces around the
    // target are trimmed, and the label may hold markup.
    QTest::newRow("page links with and without .md and anchors")
        << QStringLiteral("[Crear](vallas-crear.md) [C](vallas-crear) [P](vallas-crear.md#paso) [**B**]( a#b )")
        << QStringLiteral("<p><a href=\"#vallas-crear\">Crear</a> <a href=\"#vallas-crear\">C</a> "
                          "<a href=\"#vallas-crear/paso\">P</a> <a href=\"#a/b\"><b>B</b></a></p>\n");
    QTest::newRow("outside links stay")
        << QStringLiteral("[w](https://example.org/a#b) [m](mailto:a@b.org)")
        << QStringLiteral("<p><a href=\"https://example.org/a#b\">w</a> <a href=\"mailto:a@b.org\">m</a></p>\n");
    QTest::newRow("bold holds code")
        << QStringLiteral("**usa `x<y`**") << QStringLiteral("<p><b>usa <code>x&lt;y</code></b></p>\n");
    // An entity already written in the Markdown is escaped again, so &amp; shows up literally as
    // text in the help page.
    QTest::newRow("ampersands always escape; raw tags pass")
        << QStringLiteral("&amp; y & <span class=\"ui\">Sí</span> <kbd>F1</kbd> > <!-- c -->")
        << QStringLiteral("<p>&amp;amp; y &amp; <span class=\"ui\">Sí</span> <kbd>F1</kbd> &gt; <!-- c --></p>\n");
    // A mark needs its partner, and brackets need a target in parentheses right after them.
    QTest::newRow("unpaired marks are text")
        << QStringLiteral("a ` b ** c [d] e < f")
        << QStringLiteral("<p>a ` b ** c [d] e < f</p>\n");
}

void HelpHtmlTest::toHtml()
{
    QFETCH(QString, markdown);
    QFETCH(QString, html);
    QCOMPARE(HelpContent::toHtml(markdown), html);
}

// A list line indented by three spaces or more, met before any item, used to
// end its list before the first item and be handled again, forever. Run the
// conversion on a thread of its own so that a relapse ends the test with a
// message instead of hanging it.
void HelpHtmlTest::deepIndentedListLinesEnd()
{
    // In the first case the opening item starts the list whatever its indent, so the second,
    // equally indented, nests inside it. In the last case the blank line has already ended the
    // list, and the indented bullet starts a new one.
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("   - a\n   - b"), QStringLiteral("<ul><li>a<ul><li>b</li></ul></li></ul>\n")},
        {QStringLiteral("Texto\n    1. uno\ndos"), QStringLiteral("<p>Texto</p>\n<ol><li>uno</li></ol>\n<p>dos</p>\n")},
        {QStringLiteral("- a\n\n     * b"), QStringLiteral("<ul><li>a</li></ul>\n<ul><li>b</li></ul>\n")},
    };
    for (const auto& [markdown, html] : cases) {
        // The future is taken before the promise moves into the thread. The thread owns the
        // promise and a copy of the text, since once detached it may outlast this loop pass.
        // Joining would wait forever on a stuck conversion, and so would the destructor of a
        // future from std::async.
        std::promise<QString> done;
        std::future<QString> result = done.get_future();
        std::thread([markdown, promise = std::move(done)]() mutable {
            promise.set_value(HelpContent::toHtml(markdown));
        }).detach();
        // The 60 seconds are a ceiling, not a delay: the wait returns once the result is there.
        // qFatal ends the whole process and the stuck thread with it, whereas a failed check would
        // merely leave this method.
        if (result.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
            qFatal("toHtml did not finish on %s", qPrintable(markdown));
        QCOMPARE(result.get(), html);
    }
}

QTEST_MAIN(HelpHtmlTest)
#include "tst_helpcontent_html.moc"
