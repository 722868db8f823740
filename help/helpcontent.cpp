// HelpContent: finding and reading the pages and section lists of a language,
// the front matter, the platform passages and the fallback to Spanish.

#include "help/helpcontent.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Language tried when a page is missing or unreadable in the wanted one; its section list also
// sets the frame of the whole manual.
const QString kFallback = QStringLiteral("es");

// A file that cannot be opened reads as empty text, which topic() takes as a missing page and
// readSections() as a list without sections.
QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// No escapes: the manual never needs a quote inside a quoted value.
QString unquote(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2
        && ((value.startsWith(u'"') && value.endsWith(u'"'))
            || (value.startsWith(u'\'') && value.endsWith(u'\''))))
        return value.mid(1, value.size() - 2);
    return value;
}

// Reads a one-line list, with or without its brackets: [a, "b, c", d] gives the three items a / b,
// c / d. Items are trimmed and empty ones dropped, so a trailing comma adds nothing.
QStringList inlineList(const QString& value)
{
    QString text = value.trimmed();
    if (text.startsWith(u'['))
        text.remove(0, 1);
    if (text.endsWith(u']'))
        text.chop(1);

    QStringList items;
    QString current;
    const auto endItem = [&] {
        const QString item = current.trimmed();
        if (!item.isEmpty())
            items.append(item);
        current.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\'') {
            // Text between quotes is taken whole, which keeps its commas from ending the item. An
            // unclosed quote runs to the end of the text.
            const qsizetype close = text.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? text.size() : close;
            current += text.mid(i + 1, end - i - 1);
            // The loop's own step then moves past the closing quote.
            i = end;
        } else if (c == u',') {
            endItem();
        } else {
            current += c;
        }
    }
    endItem();
    return items;
}

// Reads just the two line forms it needs, not YAML at large: "- id:" starts a section and "title:"
// names the latest one. A title before the first id is ignored.
QList<HelpContent::Section> readSections(const QString& lang)
{
    QList<HelpContent::Section> sections;
    const QStringList lines = readFile(QStringLiteral(":/help/%1/sections.yaml").arg(lang)).split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1StringView("- id:"))) {
            HelpContent::Section section;
            section.id = unquote(line.mid(5));
            sections.append(section);
        } else if (line.startsWith(QLatin1StringView("title:")) && !sections.isEmpty()) {
            sections.last().title = unquote(line.mid(6));
        }
    }
    return sections;
}

QStringList topicIds(const QString& lang)
{
    QStringList ids = QDir(QStringLiteral(":/help/%1").arg(lang))
                          .entryList({QStringLiteral("*.md")}, QDir::Files,
                                     QDir::Name | QDir::IgnoreCase);
    // Drops ".md", leaving the id that topic() puts back into a path.
    for (QString& id : ids)
        id.chop(3);
    return ids;
}

// Returns false so that a parser can report and leave in one statement; error may be null.
bool fail(QString* error, const char* message)
{
    if (error)
        *error = QString::fromUtf8(message);
    return false;
}

} // namespace

QStringList HelpContent::languages()
{
    return {QStringLiteral("es"), QStringLiteral("en"), QStringLiteral("pt"), QStringLiteral("fr"),
            QStringLiteral("de"), QStringLiteral("it"), QStringLiteral("ru"), QStringLiteral("zh"),
            QStringLiteral("ja"), QStringLiteral("ar"), QStringLiteral("ko"), QStringLiteral("hi"),
            QStringLiteral("nl"), QStringLiteral("he"), QStringLiteral("tr"), QStringLiteral("eo")};
}

QString HelpContent::currentPlatform()
{
    return QStringLiteral("linux");
}

// These names are also the ones forPlatform() takes for markers. A marker with any other name
// stays in the page as ordinary text.
QStringList HelpContent::platforms()
{
    return {QStringLiteral("linux"), QStringLiteral("windows")};
}

// Splits a page into its front matter and body. out is written only on success, so a failed parse
// leaves the caller's topic as it was.
bool HelpContent::parseTopic(const QString& source, Topic* out, QString* error)
{
    QString text = source;
    text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    if (!text.startsWith(QLatin1StringView("---\n")))
        return fail(error, "falta el encabezado YAML");
    // The search starts at the newline ending the opening "---", so an empty header closes too.
    // There close is 3 and close - 4 is -1, which mid() would read as "to the end"; hence the
    // clamp to 0 below.
    const qsizetype close = text.indexOf(QLatin1StringView("\n---"), 3);
    if (close < 0)
        return fail(error, "el encabezado YAML no se cierra");

    Topic topic;
    QStringList* target = nullptr; // the block list that "- " lines go to
    const QStringList lines = text.mid(4, std::max<qsizetype>(0, close - 4)).split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Tested before the colon, so an item such as "- a: b" stays an item. Blank lines and
        // comments do not end the list; the next line with a key does.
        if (target && line.startsWith(QLatin1StringView("- "))) {
            target->append(unquote(line.mid(2)));
            continue;
        }
        const qsizetype colon = line.indexOf(u':');
        if (colon <= 0)
            continue;
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        target = nullptr;
        if (key == QLatin1StringView("id")) {
            topic.id = unquote(value);
        } else if (key == QLatin1StringView("title")) {
            topic.title = unquote(value);
        } else if (key == QLatin1StringView("section")) {
            topic.section = unquote(value);
        } else if (key == QLatin1StringView("order")) {
            topic.order = value.toInt(nullptr, 10); // 0 when not a number or out of range
        } else if (key == QLatin1StringView("platforms")) {
            topic.platforms = inlineList(value);
        } else if (key == QLatin1StringView("keywords") || key == QLatin1StringView("index_terms")) {
            QStringList* list = key == QLatin1StringView("keywords") ? &topic.keywords : &topic.indexTerms;
            // A key with nothing after it announces "- " lines below; otherwise the list stands on
            // the same line. Only these two keys accept both forms.
            if (value.isEmpty())
                target = list;
            else
                *list = inlineList(value);
        }
    }
    if (topic.id.isEmpty())
        return fail(error, "falta id");
    if (topic.title.isEmpty())
        return fail(error, "falta title");
    if (topic.section.isEmpty())
        return fail(error, "falta section");

    // close + 4 is just past the closing "---", and whatever else is on that line is skipped. With
    // "---\nid: a\n---\nText", close is 9, the newline is found at 13 and the body starts at 14.
    // Without that newline the body stays empty.
    const qsizetype bodyStart = text.indexOf(u'\n', close + 4);
    if (bodyStart >= 0)
        topic.body = text.mid(bodyStart + 1).trimmed();
    *out = topic;
    return true;
}

// Keeps the lines outside any passage and those in passages for this platform. For linux, the
// lines a, <!-- windows -->, b, <!-- /windows -->, c leave a and c.
QString HelpContent::forPlatform(const QString& body, const QString& platform)
{
    static const QRegularExpression marker(QStringLiteral("^\\s*<!--\\s*(/?)(\\w+)\\s*-->\\s*$"));
    static const QRegularExpression blankRun(QStringLiteral("\n{3,}"));
    const QStringList known = platforms();

    QStringList kept;
    QString open;
    for (const QString& line : body.split(u'\n')) {
        const QRegularExpressionMatch m = marker.match(line);
        if (m.hasMatch() && known.contains(m.captured(2))) {
            // Passages do not nest: a new opening marker replaces the current one, and a closing
            // marker ends whichever is open.
            open = m.captured(1).isEmpty() ? m.captured(2) : QString();
            continue;
        }
        if (open.isEmpty() || open == platform)
            kept.append(line);
    }
    // A removed passage leaves the blank lines from both its sides together; three or more
    // newlines shrink to one blank line.
    return kept.join(u'\n').replace(blankRun, QStringLiteral("\n\n")).trimmed();
}

// Returns a topic with an empty id when there is no page to show, which manual() checks for.
HelpContent::Topic HelpContent::topic(const QString& lang, const QString& id, const QString& platform)
{
    for (const QString& folder : {lang, kFallback}) {
        const QString text = readFile(QStringLiteral(":/help/%1/%2.md").arg(folder, id));
        Topic page;
        if (text.isEmpty() || !parseTopic(text, &page, nullptr))
            continue;
        // A page hidden on this platform stays hidden: its Spanish copy is not
        // a way around the translation's own platform list.
        if (!page.platforms.isEmpty() && !page.platforms.contains(platform))
            return {};
        page.body = forPlatform(page.body, platform);
        // Tells the caller which language the text is really in, as it may be the fallback's.
        page.language = folder;
        return page;
    }
    return {};
}

QList<HelpContent::Section> HelpContent::manual(const QString& lang, const QString& platform)
{
    // Sections and their order come from the Spanish list and a translation only replaces titles,
    // so a section without a translated title keeps its Spanish one.
    QList<Section> sections = readSections(kFallback);
    const QList<Section> translated = readSections(lang);
    for (Section& section : sections) {
        for (const Section& other : translated) {
            if (other.id == section.id && !other.title.isEmpty())
                section.title = other.title;
        }
    }

    QStringList ids = topicIds(kFallback);
    // Pages that exist only in the translation join after the Spanish ones.
    for (const QString& id : topicIds(lang)) {
        if (!ids.contains(id))
            ids.append(id);
    }
    for (const QString& id : ids) {
        Topic page = topic(lang, id, platform);
        if (page.id.isEmpty())
            continue;
        const auto section = std::find_if(sections.begin(), sections.end(),
                                          [&](const Section& s) { return s.id == page.section; });
        // A page naming a section that is not in the list is left out of the manual.
        if (section != sections.end())
            section->topics.append(std::move(page));
    }
    for (Section& section : sections) {
        // Stable, so pages with equal order, such as those without one, which count as 0, keep the
        // sequence of ids built above.
        std::stable_sort(section.topics.begin(), section.topics.end(),
                         [](const Topic& a, const Topic& b) { return a.order < b.order; });
    }
    return sections;
}
