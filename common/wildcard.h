#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace zv {

// A wildcard pattern that a whole name must match, ignoring case: "*" stands
// for any run of characters and "?" for one, neither taking a "/"; "[...]" is
// a set of characters and "[!...]" its complement. It matches exactly the
// names that the toolkit's conversion of the pattern to a regular expression
// (QRegularExpression::wildcardToRegularExpression, case-insensitive)
// matches, and a pattern whose conversion is not a valid expression matches
// nothing.
//
// The converted expression backtracks: "a*a*a*a*a*a*b" against a long name of
// a's takes the engine until its match limit, a tenth of a second per name.
// Here the pattern is compiled once and run over the name as a set of
// positions in the pattern, so one match costs at most the name's length
// times the pattern's.
class Wildcard
{
public:
    // Matches nothing.
    Wildcard() = default;
    explicit Wildcard(const QString& pattern);

    // Whether the converted expression is valid; an invalid pattern matches
    // nothing.
    bool isValid() const { return m_valid; }
    bool matches(QStringView name) const;

private:
    struct Token
    {
        enum Kind : quint8 { Star, One, Char, Set } kind;
        char32_t ch = 0;     // Char: the character, and its case folding
        char32_t folded = 0;
        int set = -1;        // Set: index into m_sets
    };
    struct CharSet
    {
        std::array<quint64, 2> ascii{}; // which of the first 128 characters it takes
        QRegularExpression expression;  // asked for the others
    };

    bool tokenize(const QString& pattern);
    bool accepts(const Token& token, char32_t c, char32_t folded) const;

    std::vector<Token> m_tokens;
    std::vector<CharSet> m_sets;
    bool m_valid = false;
    // A set written in a way the engine reads differently from the
    // conversion's own scan (a POSIX class such as "[[:alpha:]]"): such a
    // pattern is left to the converted expression, its work bounded.
    std::optional<QRegularExpression> m_bounded;
};

} // namespace zv
