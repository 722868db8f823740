#pragma once

// The built-in manual as data: one folder of Markdown pages with a small front
// matter per language under :/help/, plus a section list per language. Spanish
// is the source: its folder decides which sections and pages exist, and any page
// or title another language lacks comes from it.
//
// Only static functions: nothing is cached between calls. The help window
// reads a language's manual once and keeps the result, and the pages folded for
// the search once it is first asked; the search and the A to Z index work on
// what it kept. The functions are split by concern across
// helpcontent.cpp (files and loading), helpcontent_html.cpp (markup to HTML),
// helpcontent_search.cpp (folding and search) and helpcontent_index.cpp (the
// alphabetical index).

#include <QList>
#include <QString>
#include <QStringList>

class HelpContent
{
public:
    HelpContent() = delete;

    // One page. An empty id means no page.
    struct Topic
    {
        QString id;
        QString title;
        QString section;
        int order = 0;
        QStringList keywords;
        // Entries of the A to Z index, each "term" or "term|reading".
        QStringList indexTerms;
        QString body;
        // The folder the page was read from: the language asked for, or the
        // fallback; empty after a bare parseTopic.
        QString language;
        // Platforms that show the page; empty for every platform.
        QStringList platforms;

        bool operator==(const Topic&) const = default;
    };

    struct Section
    {
        QString id;
        QString title;
        QList<Topic> topics; // by order

        bool operator==(const Section&) const = default;
    };

    struct Hit
    {
        QString topic;
        QString title;
        QString excerpt;
        int matches = 0;

        bool operator==(const Hit&) const = default;
    };

    // A page as the search compares it, folded once so that a query only
    // looks for its words.
    struct SearchPage
    {
        QString topic;
        QString title;   // as a hit shows it, under its section's title
        QString plain;   // the body as plain text
        QString text;    // plain, folded
        QList<int> map;  // for every character of text, its index in plain
        QString meta;    // title, keywords and index terms, folded
        QString heading; // title, folded
    };

    struct IndexEntry
    {
        QString letter;
        QString term;
        QString topic;

        bool operator==(const IndexEntry&) const = default;
    };

    // Files and loading.
    static QStringList languages();
    static QString currentPlatform();
    static QStringList platforms();
    static QList<Section> manual(const QString& lang, const QString& platform);
    static Topic topic(const QString& lang, const QString& id, const QString& platform);
    static bool parseTopic(const QString& text, Topic* out, QString* error);
    static QString forPlatform(const QString& body, const QString& platform);

    // Markup to HTML. A document cannot lay a table out from right to left,
    // so for a right-to-left page the cells of each row come in reverse order:
    // the first column stands at the right. Code in a right-to-left page reads
    // left to right, as it is typed: a span is isolated, a fenced block is a
    // left-to-right paragraph.
    static QString toHtml(const QString& markdown, Qt::LayoutDirection direction = Qt::LeftToRight);

    // A path or a command inside right-to-left prose is isolated as a path
    // (isolatedPath of common/textdirection.h), so that it stays one
    // left-to-right piece at its place in the sentence.

    // Search. The plain text keeps code isolated as toHtml does.
    static QString plainText(const QString& markdown);
    // The folded form that the search compares; map, when given, receives for
    // every character of the result the index in text it came from.
    static QString normalized(const QString& text, QList<int>* map = nullptr);
    // The folded words of a query, as the search and the marks look for them.
    static QStringList queryWords(const QString& query);
    static QList<SearchPage> searchPages(const QList<Section>& sections);
    static QList<Hit> search(const QList<SearchPage>& pages, const QString& query);
    static QList<Hit> search(const QList<Section>& sections, const QString& query);

    // Alphabetical index.
    static QStringList alphabet(const QString& lang);
    static QString termText(const QString& term);
    static QString indexLetter(const QString& term, const QString& lang);
    static QList<IndexEntry> alphabeticalIndex(const QList<Section>& sections, const QString& lang);
};
