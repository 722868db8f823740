// File categories and the rules that send new desktop files to fences.
#include "model/rules.h"

#include <QMimeDatabase>
#include <QMimeType>

#include <algorithm>
#include <limits>
#include <optional>

namespace zv {

namespace {

// The MIME hierarchy overlaps (a shell script is also text, an office file also a
// ZIP), so these lists are tried in a fixed order by categoryOf.
struct MimeLists {
    QMimeDatabase db;
    // Compared by equality ahead of the documents, while programNames is tested through
    // inheritance after the archives, so the same names serve two passes.
    QList<QMimeType> programs;
    QStringList programNames;
    QStringList documents;
    QStringList archives;

    MimeLists()
    {
        programNames = {
            QStringLiteral("application/x-executable"),
            QStringLiteral("application/x-shellscript"),
            QStringLiteral("application/x-sharedlib"),
            QStringLiteral("application/vnd.appimage"),
            QStringLiteral("application/x-iso9660-appimage"),
            QStringLiteral("application/x-pie-executable"),
        };
        // A name the MIME database lacks gives an invalid type, which stays in the list but cannot
        // match: categoryOf returns Other for an invalid type before it searches here.
        for (const QString& name : std::as_const(programNames))
            programs.append(db.mimeTypeForName(name));
        // Tested through inheritance, so text/plain also takes in its subtypes, such as CSV and
        // source code.
        documents = {
            QStringLiteral("text/plain"),
            QStringLiteral("application/pdf"),
            QStringLiteral("application/vnd.oasis.opendocument.text"),
            QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"),
            QStringLiteral("application/vnd.oasis.opendocument.presentation"),
            QStringLiteral("application/msword"),
            QStringLiteral("application/vnd.ms-excel"),
            QStringLiteral("application/vnd.ms-powerpoint"),
            QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"),
            QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"),
            QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.presentation"),
            QStringLiteral("application/rtf"),
            QStringLiteral("application/epub+zip"),
        };
        archives = {
            QStringLiteral("application/zip"),
            QStringLiteral("application/x-tar"),
            QStringLiteral("application/x-compressed-tar"),
            QStringLiteral("application/x-7z-compressed"),
            QStringLiteral("application/vnd.rar"),
            QStringLiteral("application/x-rar"),
            QStringLiteral("application/gzip"),
            QStringLiteral("application/x-bzip2"),
            QStringLiteral("application/x-xz"),
            QStringLiteral("application/zstd"),
            QStringLiteral("application/x-zstd-compressed-tar"),
            QStringLiteral("application/x-bzip2-compressed-tar"),
            QStringLiteral("application/x-xz-compressed-tar"),
        };
    }
};

// Built once per process: categoryOf runs for every indexed file of a Farseek scan,
// also on its worker thread; a function-local static is initialised thread-safely.
const MimeLists& mimeLists()
{
    static const MimeLists lists;
    return lists;
}

// QMimeType::inherits is also true for the type itself and follows parents of parents, so one
// listed name covers a whole branch of the hierarchy.
bool inheritsAny(const QMimeType& type, const QStringList& names)
{
    for (const QString& name : names) {
        if (type.inherits(name))
            return true;
    }
    return false;
}

// Pieces are trimmed and blank ones dropped: "txt; ;md" gives txt and md. An empty value gives an
// empty list, with which an extension or wildcard rule matches nothing.
QStringList splitList(const QString& text)
{
    QStringList parts;
    for (const QString& part : text.split(QLatin1Char(';'))) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts;
}

bool matchesExtension(const QString& name, const QString& value)
{
    for (QString ext : splitList(value)) {
        if (ext.startsWith(QLatin1Char('.')))
            ext.remove(0, 1);
        // The dot is part of the comparison, so "gz" does not take "fogz"; as only the end of the
        // name counts, "tar.gz" takes "backup.TAR.GZ".
        if (name.endsWith(QLatin1Char('.') + ext, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QList<Wildcard> wildcardsOf(const Rule& rule)
{
    QList<Wildcard> patterns;
    if (rule.kind == RuleKind::Wildcard) {
        for (const QString& pattern : splitList(rule.value))
            patterns.append(Wildcard(pattern));
    }
    return patterns;
}

bool matchesAny(const QString& name, const QList<Wildcard>& patterns)
{
    return std::any_of(patterns.cbegin(), patterns.cend(),
                       [&name](const Wildcard& pattern) { return pattern.matches(name); });
}

// The age in calendar days (midnights passed), or nothing when the rule cannot judge.
std::optional<qint64> ageInDays(const ItemFacts& facts, const QDateTime& now)
{
    if (!facts.modified.isValid())
        return std::nullopt;
    // Only dates count: a file changed at 23:50 has age 1 twenty minutes later. A time on a future
    // day gives a negative age, which passes a within-days test of 0.
    return facts.modified.daysTo(now);
}

// N KiB in bytes, saturated so that a huge N compares sensibly instead of overflowing.
qint64 kibToBytes(qint64 kib)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    // The limit is divided instead of multiplying kib first, since that product could itself
    // overflow.
    if (kib > kMax / 1024)
        return kMax;
    if (kib < kMin / 1024)
        return kMin;
    return kib * 1024;
}

// The rule's test, its wildcard patterns compiled beforehand.
bool matchesWith(const Rule& rule, const QList<Wildcard>& patterns, const ItemFacts& facts,
                 const QDateTime& now)
{
    const RuleKind kind = rule.kind;
    const QString& value = rule.value;
    if (!rule.enabled)
        return false;
    bool ok = false;
    switch (kind) {
    case RuleKind::Category:
        return categoryOf(facts) == categoryFromKey(value);
    case RuleKind::Extension:
        return matchesExtension(facts.name, value);
    case RuleKind::Wildcard:
        return matchesAny(facts.name, patterns);
    case RuleKind::ModifiedWithinDays:
    case RuleKind::ModifiedOlderThanDays: {
        const int days = value.toInt(&ok, 10);
        const std::optional<qint64> age = ageInDays(facts, now);
        if (!ok || !age)
            return false;
        // With a value of 7, an age of 7 is within and an age of 8 is older, so the two kinds
        // split the judged files without gap or overlap.
        return kind == RuleKind::ModifiedWithinDays ? *age <= days : *age > days;
    }
    case RuleKind::SizeAboveKiB:
    case RuleKind::SizeBelowKiB: {
        const qint64 kib = value.toLongLong(&ok, 10);
        // Folders and unreadable numbers fail both size kinds; the below test is not simply the
        // opposite of the above test.
        if (!ok || facts.isDir)
            return false;
        const qint64 bytes = kibToBytes(kib);
        // Both comparisons are strict: with a value of 1, a file of exactly 1024 bytes matches
        // neither kind.
        return kind == RuleKind::SizeAboveKiB ? facts.size > bytes : facts.size < bytes;
    }
    case RuleKind::TargetContains:
        // QString::contains finds an empty string in every text, so without the first test an
        // empty value would match all files.
        return !value.isEmpty() && facts.target.contains(value, Qt::CaseInsensitive);
    case RuleKind::Everything:
        return true;
    }
    // Reached only when kind holds a number outside the enum, since each case returns.
    return false;
}

} // namespace

QString categoryKey(Category category)
{
    return keyOf(kCategoryKeys, int(category));
}

// Other is passed as the fallback for a key that the table does not hold.
Category categoryFromKey(const QString& key)
{
    return Category(valueOf(kCategoryKeys, key, int(Category::Other)));
}

// The order of the tests decides, because one file can satisfy several. Folders and launchers are
// settled from their flags alone, without touching the MIME database.
Category categoryOf(const ItemFacts& facts)
{
    if (facts.isDir)
        return Category::Folder;
    if (facts.isLauncher)
        return Category::Program;
    const MimeLists& lists = mimeLists();
    const QMimeType type = lists.db.mimeTypeForName(facts.mimeType);
    // An unknown or empty MIME name ends here, even when isExecutable is set; that flag is
    // consulted only for valid types.
    if (!type.isValid())
        return Category::Other;
    // Media types go by prefix before the inheritance tests: an SVG image is also XML and thus
    // text, and would otherwise become a Document.
    if (facts.mimeType.startsWith(QLatin1StringView("image/")))
        return Category::Image;
    if (facts.mimeType.startsWith(QLatin1StringView("audio/")))
        return Category::Audio;
    if (facts.mimeType.startsWith(QLatin1StringView("video/")))
        return Category::Video;
    // The exact match must precede the documents, or a shell script would be taken for text.
    if (lists.programs.contains(type))
        return Category::Program;
    // Must precede the archives, because an EPUB or office file also inherits from ZIP.
    if (inheritsAny(type, lists.documents))
        return Category::Document;
    if (inheritsAny(type, lists.archives))
        return Category::Archive;
    // Catches subtypes of the program types that nothing above claimed. A Python script, both text
    // and executable, has already become a Document.
    if (inheritsAny(type, lists.programNames))
        return Category::Program;
    // The executable flag is the weakest hint and comes last, so a PDF carrying it stays a
    // Document while unidentified binary data becomes a Program.
    return facts.isExecutable ? Category::Program : Category::Other;
}

// Tolerates missing fields: value and fence become empty, and enabled is true unless a real
// boolean says otherwise. A rule left without a fence is then skipped by RuleSet::match.
Rule Rule::fromJson(const QJsonObject& object)
{
    Rule rule;
    rule.kind = RuleKind(valueOf(kRuleKeys, object.value(QLatin1StringView("kind")).toString(),
                                 int(RuleKind::Everything)));
    rule.value = object.value(QLatin1StringView("value")).toString();
    rule.fence = object.value(QLatin1StringView("fence")).toString();
    rule.enabled = object.value(QLatin1StringView("enabled")).toBool(true);
    return rule;
}

// The field names must stay equal to those read by fromJson. The kind is written as its text key,
// not its enum number.
QJsonObject Rule::toJson() const
{
    return QJsonObject{
        {QLatin1StringView("kind"), keyOf(kRuleKeys, int(kind))},
        {QLatin1StringView("value"), value},
        {QLatin1StringView("fence"), fence},
        {QLatin1StringView("enabled"), enabled},
    };
}

// Compiles the patterns on each call and ignores fence, so a rule without a target can match here
// although RuleSet::match passes over it.
bool Rule::matches(const ItemFacts& facts, const QDateTime& now) const
{
    return matchesWith(*this, wildcardsOf(*this), facts, now);
}

QString matchRules(const QList<Rule>& rules, const ItemFacts& facts, const QDateTime& now)
{
    return RuleSet(rules).match(facts, now);
}

// One entry is appended for every rule, even an empty one, because match pairs m_rules and
// m_patterns by index.
RuleSet::RuleSet(const QList<Rule>& rules) : m_rules(rules)
{
    m_patterns.reserve(rules.size());
    for (const Rule& rule : rules)
        m_patterns.append(wildcardsOf(rule));
}

QString RuleSet::match(const ItemFacts& facts, const QDateTime& now) const
{
    for (qsizetype i = 0; i < m_rules.size(); ++i) {
        const Rule& rule = m_rules.at(i);
        // The fence is checked first, so a matching rule without a target does not stop the search
        // and later rules still get their turn.
        if (!rule.fence.isEmpty() && matchesWith(rule, m_patterns.at(i), facts, now))
            return rule.fence;
    }
    return QString();
}

} // namespace zv
