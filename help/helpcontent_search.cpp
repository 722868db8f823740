// HelpContent: the manual search. Pages and query are compared in a folded form
// (compatibility decomposition, accents of the alphabetic scripts dropped, full
// case folding); a map from the folded form back to the page's plain text lets
// the excerpt, and the help window's marks, point at the original characters.

#include "help/helpcontent.h"

#include "common/textdirection.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

struct FullFolding
{
    char32_t from;
    std::array<char32_t, 3> to; // unused places are 0
};

constexpr FullFolding kFullFoldings[] = {
#include "help/fullcasefolding.inc"
};

// Appends the full case folding of one code point.
void appendFolded(char32_t c, QString* out)
{
    const auto row = std::lower_bound(std::begin(kFullFoldings), std::end(kFullFoldings), c,
                                      [](const FullFolding& f, char32_t key) { return f.from < key; });
    if (row != std::end(kFullFoldings) && row->from == c) {
        for (const char32_t t : row->to) {
            if (t)
                out->append(QChar::fromUcs4(t));
        }
        return;
    }
    out->append(QChar::fromUcs4(QChar::toCaseFolded(c)));
}

bool dropsMarks(QChar::Script script)
{
    return script == QChar::Script_Latin || script == QChar::Script_Greek || script == QChar::Script_Cyrillic
           || script == QChar::Script_Hebrew || script == QChar::Script_Arabic;
}

qsizetype countOf(const QString& text, const QString& word)
{
    qsizetype count = 0;
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + word.size()))
        ++count;
    return count;
}

// Moves a cut off the middle of a surrogate pair, so that an excerpt never
// holds half a character.
qsizetype startOfCharacter(const QString& text, qsizetype at)
{
    return at > 0 && at < text.size() && text.at(at).isLowSurrogate() ? at - 1 : at;
}

// A piece cut out of isolated text with every isolate it holds whole. A cut
// can leave the end of an isolate without its start, or the start without its
// end, which would turn the rest of the line left to right.
QString withIsolatesClosed(QString text)
{
    qsizetype open = 0;
    qsizetype unopened = 0;
    for (const QChar c : std::as_const(text)) {
        if (c == zv::kLeftToRightIsolate)
            ++open;
        else if (c == zv::kPopDirectionalIsolate && open > 0)
            --open;
        else if (c == zv::kPopDirectionalIsolate)
            ++unopened;
    }
    text.prepend(QString(unopened, zv::kLeftToRightIsolate));
    text.append(QString(open, zv::kPopDirectionalIsolate));
    return text;
}

QString excerpt(const QString& plain, const QString& text, const QList<int>& map, const QStringList& words)
{
    qsizetype first = -1;
    for (const QString& word : words) {
        const qsizetype at = text.indexOf(word);
        if (at >= 0 && (first < 0 || at < first))
            first = at;
    }
    if (first < 0 || map.isEmpty())
        return plain.left(startOfCharacter(plain, 140));

    const qsizetype p = map.at(first);
    qsizetype start = 0;
    if (p > 50) {
        const qsizetype space = plain.indexOf(u' ', p - 50);
        start = space < 0 ? 0 : space + 1;
    }
    qsizetype end = std::min<qsizetype>(p + 110, plain.size());
    if (end < plain.size()) {
        const qsizetype space = plain.lastIndexOf(u' ', end);
        if (space > p)
            end = space;
    }
    // Text without spaces (Japanese, Chinese) can put the first space after the
    // end; then the excerpt starts 50 characters before the match instead.
    if (start > end)
        start = p - 50;
    start = startOfCharacter(plain, start);
    end = startOfCharacter(plain, end);

    QString piece = withIsolatesClosed(plain.mid(start, end - start).trimmed());
    if (start > 0)
        piece.prepend(u'…');
    if (end < plain.size())
        piece.append(u'…');
    return piece;
}

} // namespace

QString HelpContent::plainText(const QString& markdown)
{
    static const QRegularExpression link(QStringLiteral("\\[([^\\]]*)\\]\\([^)]*\\)"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression marks(QStringLiteral("[*`|#>]|^\\s*[-\\d]+[.)]?\\s"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression space(QStringLiteral("\\s+"));
    static const QRegularExpression block(QStringLiteral("^\\s*```[^\\n]*\\n(.*?)\\n\\s*```"),
                                          QRegularExpression::MultilineOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression span(QStringLiteral("`([^`\\n]+)`"));

    // Code stays one left-to-right piece, so that an excerpt shows a path
    // as it is typed also among right-to-left words.
    const QString isolated = u' ' + zv::isolatedPath(QStringLiteral("\\1")) + u' ';
    QString text = markdown;
    text.replace(block, isolated);
    text.replace(span, isolated);
    text.replace(link, QStringLiteral("\\1"));
    text.remove(tag);
    text.replace(QLatin1StringView("---"), QLatin1StringView(" "));
    text.replace(marks, QStringLiteral(" "));
    text.replace(QLatin1StringView("&lt;"), QLatin1StringView("<"));
    text.replace(QLatin1StringView("&gt;"), QLatin1StringView(">"));
    text.replace(QLatin1StringView("&amp;"), QLatin1StringView("&"));
    text.replace(space, QStringLiteral(" "));
    return text.trimmed();
}

QString HelpContent::normalized(const QString& text, QList<int>* map)
{
    QString out;
    out.reserve(text.size());
    if (map) {
        map->clear();
        map->reserve(text.size());
    }
    QChar::Script script = QChar::Script_Common;
    for (qsizetype i = 0; i < text.size();) {
        // Most of a page is ASCII, which decomposes to itself, holds no marks
        // and folds one to one: it skips the costly normalization.
        if (const char16_t c = text.at(i).unicode(); c < 0x80) {
            script = QChar::script(c);
            out.append(QChar(QChar::toCaseFolded(c)));
            if (map)
                map->append(int(i));
            ++i;
            continue;
        }
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString piece = text.mid(i, length).normalized(QString::NormalizationForm_KD);
        for (const char32_t c : piece.toUcs4()) {
            const QChar::Category category = QChar::category(c);
            if (category != QChar::Mark_NonSpacing && category != QChar::Mark_Enclosing)
                script = QChar::script(c);
            else if (dropsMarks(script))
                continue;
            const qsizetype before = out.size();
            appendFolded(c, &out);
            if (map) {
                for (qsizetype k = before; k < out.size(); ++k)
                    map->append(int(i));
            }
        }
        i += length;
    }
    return out;
}

QStringList HelpContent::queryWords(const QString& query)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return normalized(query).split(space, Qt::SkipEmptyParts);
}

QList<HelpContent::SearchPage> HelpContent::searchPages(const QList<Section>& sections)
{
    QList<SearchPage> pages;
    for (const Section& section : sections) {
        for (const Topic& topic : section.topics) {
            SearchPage page;
            page.topic = topic.id;
            page.title = topic.title == section.title ? topic.title
                                                      : section.title + QStringLiteral(" \u203A ") + topic.title;
            page.plain = plainText(topic.body);
            page.text = normalized(page.plain, &page.map);
            page.meta = normalized(topic.title + u' ' + topic.keywords.join(u' ') + u' '
                                   + topic.indexTerms.join(u' '));
            page.heading = normalized(topic.title);
            pages.append(std::move(page));
        }
    }
    return pages;
}

QList<HelpContent::Hit> HelpContent::search(const QList<SearchPage>& pages, const QString& query)
{
    const QStringList words = queryWords(query);
    if (words.isEmpty())
        return {};

    struct Ranked
    {
        Hit hit;
        bool inTitle = false; // the title holds every word
    };
    QList<Ranked> ranked;
    for (const SearchPage& page : pages) {
        Ranked r;
        r.inTitle = true;
        bool found = true;
        for (const QString& word : words) {
            const qsizetype count = countOf(page.text, word);
            if (count == 0 && !page.meta.contains(word)) {
                found = false;
                break;
            }
            r.hit.matches += int(count);
            r.inTitle = r.inTitle && page.heading.contains(word);
        }
        if (!found)
            continue;
        r.hit.topic = page.topic;
        r.hit.title = page.title;
        r.hit.excerpt = excerpt(page.plain, page.text, page.map, words);
        ranked.append(r);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.inTitle != b.inTitle)
            return a.inTitle;
        return a.hit.matches > b.hit.matches;
    });
    QList<Hit> hits;
    hits.reserve(ranked.size());
    for (const Ranked& r : ranked)
        hits.append(r.hit);
    return hits;
}

QList<HelpContent::Hit> HelpContent::search(const QList<Section>& sections, const QString& query)
{
    return search(searchPages(sections), query);
}
