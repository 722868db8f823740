#pragma once

#include "common/wildcard.h"
#include "model/keytable.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>

namespace zv {

// What kind of file something is; also the unit a Farseek fence gathers by.
enum class Category : int {
    Folder = 0,
    Document = 1,
    Image = 2,
    Audio = 3,
    Video = 4,
    Archive = 5,
    Program = 6,
    Other = 7,
};

inline constexpr std::array<KeyPair, 8> kCategoryKeys{{
    {int(Category::Folder), QLatin1StringView("folder")},
    {int(Category::Document), QLatin1StringView("document")},
    {int(Category::Image), QLatin1StringView("image")},
    {int(Category::Audio), QLatin1StringView("audio")},
    {int(Category::Video), QLatin1StringView("video")},
    {int(Category::Archive), QLatin1StringView("archive")},
    {int(Category::Program), QLatin1StringView("program")},
    {int(Category::Other), QLatin1StringView("other")},
}};

// The few facts about one file that categories and rules look at. Built from a
// desktop item or from an indexed file, so that neither needs the other's type.
struct ItemFacts {
    QString name;
    QString mimeType;
    bool isDir = false;
    bool isLauncher = false;
    bool isExecutable = false;
    QDateTime modified;
    qint64 size = 0;
    QString target;
};

enum class RuleKind : int {
    Category = 0,
    Extension = 1,
    Wildcard = 2,
    ModifiedWithinDays = 3,
    ModifiedOlderThanDays = 4,
    SizeAboveKiB = 5,
    SizeBelowKiB = 6,
    TargetContains = 7,
    Everything = 8,
};

inline constexpr std::array<KeyPair, 9> kRuleKeys{{
    {int(RuleKind::Category), QLatin1StringView("category")},
    {int(RuleKind::Extension), QLatin1StringView("extension")},
    {int(RuleKind::Wildcard), QLatin1StringView("wildcard")},
    {int(RuleKind::ModifiedWithinDays), QLatin1StringView("modifiedWithinDays")},
    {int(RuleKind::ModifiedOlderThanDays), QLatin1StringView("modifiedOlderThanDays")},
    {int(RuleKind::SizeAboveKiB), QLatin1StringView("sizeAboveKiB")},
    {int(RuleKind::SizeBelowKiB), QLatin1StringView("sizeBelowKiB")},
    {int(RuleKind::TargetContains), QLatin1StringView("targetContains")},
    {int(RuleKind::Everything), QLatin1StringView("everything")},
}};

// A condition on a new desktop file and the fence it sends matching files to.
struct Rule {
    RuleKind kind = RuleKind::Everything;
    QString value; // the condition's argument; how it is read depends on kind
    QString fence; // target fence id; a rule without one never sends anything
    bool enabled = true;

    static Rule fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
    bool matches(const ItemFacts& facts, const QDateTime& now) const;

    bool operator==(const Rule&) const = default;
};

QString categoryKey(Category category);
Category categoryFromKey(const QString& key);
Category categoryOf(const ItemFacts& facts);

// The target of the first rule, in priority order, that has one and matches;
// empty when none does.
QString matchRules(const QList<Rule>& rules, const ItemFacts& facts, const QDateTime& now);

// Rules made ready for many files: each wildcard pattern is compiled once for
// the list rather than once per file. match gives what matchRules gives.
class RuleSet
{
public:
    RuleSet() = default;
    explicit RuleSet(const QList<Rule>& rules);

    const QList<Rule>& rules() const { return m_rules; }
    QString match(const ItemFacts& facts, const QDateTime& now) const;

private:
    QList<Rule> m_rules;
    // Per rule, the patterns of a wildcard rule; empty for other kinds.
    QList<QList<Wildcard>> m_patterns;
};

} // namespace zv
