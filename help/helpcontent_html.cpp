// HelpContent: the manual's small Markdown dialect to an HTML fragment for the
// help window's rich-text browser. Line-based and forgiving: whatever does not
// fit a construct is text, and unclosed constructs degrade to text.

#include "help/helpcontent.h"

#include "common/textdirection.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The ampersand has to go first: replaced last, it would also hit the entities just written, and
// "<" would end up as "&amp;lt;". Quotes stay as they are, so the result suits element text, not
// an attribute value.
QString escapeHtml(const QString& text)
{
    QString out = text;
    out.replace(u'&', QLatin1StringView("&amp;"));
    out.replace(u'<', QLatin1StringView("&lt;"));
    out.replace(u'>', QLatin1StringView("&gt;"));
    return out;
}

// Manual pages are linked as "#<page>" or "#<page>/<anchor>", the forms the
// help window resolves; only full URLs and mail addresses leave the manual.
QString linkTarget(const QString& raw)
{
    if (raw.contains(QLatin1StringView("://")) || raw.startsWith(QLatin1StringView("mailto:")))
        return raw;
    // "open.md#tabs" splits into page "open" and anchor "tabs" and gives "#open/tabs"; "open.md"
    // and "open.md#" both give "#open".
    const qsizetype hash = raw.indexOf(u'#');
    QString page = hash < 0 ? raw : raw.left(hash);
    const QString anchor = hash < 0 ? QString() : raw.mid(hash + 1);
    if (page.endsWith(QLatin1StringView(".md")))
        page.chop(3);
    if (anchor.isEmpty())
        return u'#' + page;
    return u'#' + page + u'/' + anchor;
}

// One scan from left to right; a construct is recognised only at the current position. Bold and
// link text go through this function again, so code or a link works inside bold. The recursion
// ends because the inner text is shorter than the text around it.
QString inlineHtml(const QString& text, Qt::LayoutDirection direction)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == u'`') {
            // The span runs to the next backtick and is escaped without being scanned, so stars or
            // brackets inside it stay literal.
            const qsizetype close = text.indexOf(u'`', i + 1);
            if (close >= 0) {
                const QString code = escapeHtml(text.mid(i + 1, close - i - 1));
                out += QLatin1StringView("<code>")
                       + (direction == Qt::RightToLeft ? zv::isolatedPath(code) : code)
                       + QLatin1StringView("</code>");
                i = close + 1;
                continue;
            }
        } else if (c == u'*' && QStringView(text).mid(i, 2) == QLatin1StringView("**")) {
            // The nearest pair of stars closes the bold, so bold does not nest: "**a**b" gives a
            // bold "a" and a plain "b".
            const qsizetype close = text.indexOf(QLatin1StringView("**"), i + 2);
            if (close >= 0) {
                out += QLatin1StringView("<b>") + inlineHtml(text.mid(i + 2, close - i - 2), direction)
                       + QLatin1StringView("</b>");
                i = close + 2;
            } else {
                // Both stars are written and skipped together, so the second one is not tried
                // again as the start of another pair.
                out += QLatin1StringView("**");
                i += 2;
            }
            continue;
        } else if (c == u'[') {
            const qsizetype middle = text.indexOf(QLatin1StringView("]("), i);
            const qsizetype close = middle < 0 ? -1 : text.indexOf(u')', middle + 2);
            if (close >= 0) {
                const QString target = linkTarget(text.mid(middle + 2, close - middle - 2).trimmed());
                // Both values go in with a single arg call. With chained calls, a percent sign and
                // digit inside the target could be taken for a placeholder of the second one.
                out += QStringLiteral("<a href=\"%1\">%2</a>")
                           .arg(target, inlineHtml(text.mid(i + 1, middle - i - 1), direction));
                i = close + 1;
                continue;
            }
        } else if (c == u'<') {
            // The pages' own tags (<span class="ui">, <kbd>) pass through whole.
            const qsizetype close = text.indexOf(u'>', i + 1);
            if (close >= 0) {
                out += QStringView(text).mid(i, close - i + 1);
                i = close + 1;
                continue;
            }
        } else if (c == u'&') {
            out += QLatin1StringView("&amp;");
            ++i;
            continue;
        } else if (c == u'>') {
            out += QLatin1StringView("&gt;");
            ++i;
            continue;
        }
        // Ordinary characters end up here, and so does a single star or a backtick or bracket
        // whose construct never closes. They are copied unchanged.
        out += c;
        ++i;
    }
    return out;
}

// Writes the list that starts at lines[*index] and leaves *index on the first
// line after it.
void writeList(const QStringList& lines, qsizetype* index, const QRegularExpression& item,
               const QRegularExpression& bullet, QLatin1StringView element, Qt::LayoutDirection direction,
               QString* out)
{
    *out += u'<' + element + u'>';
    // The outer loop takes one item per round, together with the indented lines below it. A blank
    // line does not match the item pattern and so ends the list: numbered items separated by blank
    // lines become separate lists, each counting from 1.
    qsizetype i = *index;
    bool first = true;
    while (i < lines.size()) {
        const QRegularExpressionMatch m = item.match(lines.at(i));
        // A line indented by three spaces or more is no item of this list.
        // The first line, though, opened the list, so it is always taken: ending
        // the list before it would leave the line where it was, and handling it
        // again from the start would open the same list forever.
        if (!m.hasMatch() || (!first && lines.at(i).startsWith(QLatin1StringView("   "))))
            break;
        first = false;
        *out += QLatin1StringView("<li>") + inlineHtml(m.captured(1), direction);

        // Lines indented by two spaces or more belong to the item above, up to a blank or less
        // indented line. Deeper indentation is not told apart, so there are two levels at most.
        qsizetype next = i + 1;
        while (next < lines.size() && lines.at(next).startsWith(QLatin1StringView("  "))
               && !lines.at(next).trimmed().isEmpty())
            ++next;
        if (next > i + 1) {
            // The first indented line decides for the whole run. "1. Open" followed by "  - by
            // menu" puts a ul inside the li; followed by "  from the menu" it continues the item's
            // text after a space.
            const bool nested = bullet.match(lines.at(i + 1)).hasMatch();
            if (nested)
                *out += QLatin1StringView("<ul>");
            for (qsizetype k = i + 1; k < next; ++k) {
                if (nested) {
                    const QRegularExpressionMatch sub = bullet.match(lines.at(k));
                    *out += QLatin1StringView("<li>")
                            + inlineHtml(sub.hasMatch() ? sub.captured(1) : lines.at(k).trimmed(), direction)
                            + QLatin1StringView("</li>");
                } else {
                    *out += u' ' + inlineHtml(lines.at(k).trimmed(), direction);
                }
            }
            if (nested)
                *out += QLatin1StringView("</ul>");
        }
        *out += QLatin1StringView("</li>");
        i = next;
    }
    *out += QLatin1StringView("</") + element + QLatin1StringView(">\n");
    // One blank line after the list is consumed here; further ones are left to the caller's
    // blank-line branch.
    if (i < lines.size() && lines.at(i).trimmed().isEmpty())
        ++i;
    *index = i;
}

// The caller guarantees that the first line starts with a bar, so at least one line is consumed
// and the caller's loop moves on.
void writeTable(const QStringList& lines, qsizetype* index, const QRegularExpression& rule,
                Qt::LayoutDirection direction, QString* out)
{
    *out += QLatin1StringView("<table class=\"grid\" width=\"100%\">\n");
    qsizetype i = *index;
    // The first row is a header only when a rule line follows it. "| Key | Action |", "|---|---|",
    // "| F5 | Reload |" give a row of th, nothing for the rule, then a row of td.
    bool header = i + 1 < lines.size() && rule.match(lines.at(i + 1).trimmed()).hasMatch();
    for (; i < lines.size(); ++i) {
        QString row = lines.at(i).trimmed();
        if (!row.startsWith(u'|'))
            break;
        if (rule.match(row).hasMatch())
            continue;
        const QLatin1StringView cell = header ? QLatin1StringView("th") : QLatin1StringView("td");
        // The outer bars go before the split, or each row would gain an empty cell at either end.
        // Every remaining bar separates cells, even one inside code.
        row.remove(0, 1);
        if (row.endsWith(u'|'))
            row.chop(1);
        *out += QLatin1StringView("<tr>");
        QStringList cells = row.split(u'|');
        if (direction == Qt::RightToLeft)
            std::reverse(cells.begin(), cells.end());
        for (const QString& text : std::as_const(cells))
            *out += QStringLiteral("<%1>%2</%1>").arg(cell, inlineHtml(text.trimmed(), direction));
        *out += QLatin1StringView("</tr>\n");
        header = false;
    }
    *out += QLatin1StringView("</table>\n");
    *index = i;
}

} // namespace

// Picks a block type from the start of each line. Every branch must move i forward, or the loop
// would not end, and each block flushes the open paragraph first so that the output keeps the
// order of the source.
QString HelpContent::toHtml(const QString& markdown, Qt::LayoutDirection direction)
{
    static const QRegularExpression ordered(QStringLiteral("^\\s*\\d+\\.\\s+(.*)$"));
    // The space after the mark is required, so a line starting with "**bold**" or "-5" is not a
    // list item.
    static const QRegularExpression bullet(QStringLiteral("^\\s*[-*]\\s+(.*)$"));
    static const QRegularExpression rule(QStringLiteral("^\\|?\\s*:?-{3,}"));

    QString text = markdown;
    // Fenced lines are written untrimmed and would otherwise keep their carriage returns.
    text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    const QStringList lines = text.split(u'\n');
    QString out;
    // Lines are collected and joined before the inline pass, so bold or a link may start on one
    // line and end on the next.
    QStringList paragraph;
    const auto flush = [&] {
        if (paragraph.isEmpty())
            return;
        out += QLatin1StringView("<p>") + inlineHtml(paragraph.join(u' '), direction)
               + QLatin1StringView("</p>\n");
        paragraph.clear();
    };

    qsizetype i = 0;
    while (i < lines.size()) {
        const QString& line = lines.at(i);
        const QString t = line.trimmed();
        if (t.isEmpty()) {
            flush();
            ++i;
        } else if (t.startsWith(QLatin1StringView("```"))) {
            flush();
            QStringList code;
            qsizetype k = i + 1;
            // Inside a fence, lines keep their indentation and get no inline markup. Without a
            // closing fence the block runs to the end of the page; i then lands past the last
            // line, which the loop condition allows.
            for (; k < lines.size() && !lines.at(k).trimmed().startsWith(QLatin1StringView("```")); ++k)
                code.append(escapeHtml(lines.at(k)));
            out += direction == Qt::RightToLeft ? QLatin1StringView("<pre dir=\"ltr\">")
                                                : QLatin1StringView("<pre>");
            out += code.join(u'\n') + QLatin1StringView("</pre>\n");
            i = k + 1;
        } else if (t.startsWith(QLatin1StringView("### ")) || t.startsWith(QLatin1StringView("## "))) {
            flush();
            // Only two levels exist: "# " and "#### " fail the test above and become paragraph
            // text. The offsets 4 and 3 skip the marks with their space.
            const bool h3 = t.startsWith(QLatin1StringView("###"));
            out += QStringLiteral("<%1>%2</%1>\n")
                       .arg(h3 ? QStringLiteral("h3") : QStringLiteral("h2"),
                            inlineHtml(t.mid(h3 ? 4 : 3), direction));
            ++i;
        } else if (t.startsWith(u'>')) {
            flush();
            QStringList note;
            // Adjacent quoted lines merge into one note, and this loop moves i itself.
            for (; i < lines.size() && lines.at(i).trimmed().startsWith(u'>'); ++i)
                note.append(lines.at(i).trimmed().mid(1).trimmed());
            out += QLatin1StringView("<table class=\"note\" width=\"100%\"><tr><td>")
                   + inlineHtml(note.join(u' '), direction) + QLatin1StringView("</td></tr></table>\n");
        } else if (t.startsWith(u'|')) {
            flush();
            writeTable(lines, &i, rule, direction, &out);
        } else if (ordered.match(line).hasMatch()) {
            // A list needs no blank line before it, so a wrapped line of prose that happens to
            // start with "2. " or "- " opens one.
            flush();
            writeList(lines, &i, ordered, bullet, QLatin1StringView("ol"), direction, &out);
        } else if (bullet.match(line).hasMatch()) {
            flush();
            writeList(lines, &i, bullet, bullet, QLatin1StringView("ul"), direction, &out);
        } else {
            paragraph.append(t);
            ++i;
        }
    }
    // Text that ends without a blank line still has its last paragraph pending.
    flush();
    return out;
}
