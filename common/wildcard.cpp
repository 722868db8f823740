#include "common/wildcard.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <utility>

namespace zv {

namespace {

// A hundredth of the engine's own default: plenty for any sane expression on
// a file name, and about a millisecond of work.
constexpr int kMatchLimit = 100000;

using Positions = QVarLengthArray<quint64, 4>;

void include(Positions& positions, size_t at)
{
    positions[qsizetype(at / 64)] |= quint64(1) << (at % 64);
}

bool holds(const Positions& positions, size_t at)
{
    return (positions[qsizetype(at / 64)] >> (at % 64)) & 1;
}

// The converted expression with the engine's work on one match bounded: a
// match that would take longer gives no match instead of holding its caller.
QRegularExpression boundedExpression(const QString& converted)
{
    return QRegularExpression(QStringLiteral("(*LIMIT_MATCH=%1)").arg(kMatchLimit) + converted,
                              QRegularExpression::CaseInsensitiveOption);
}

} // namespace

Wildcard::Wildcard(const QString& pattern)
{
    const QString converted = QRegularExpression::wildcardToRegularExpression(pattern);
    m_valid = QRegularExpression(converted, QRegularExpression::CaseInsensitiveOption).isValid();
    if (!m_valid)
        return;
    if (!tokenize(pattern)) {
        m_tokens.clear();
        m_sets.clear();
        m_bounded = boundedExpression(converted);
    }
}

// Reads the pattern as the conversion does, character by character; false
// when a set does not stand on its own as the engine would read it.
bool Wildcard::tokenize(const QString& pattern)
{
    const qsizetype n = pattern.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = pattern.at(i++);
        if (c == u'*') {
            // "**" is "*": one position in the pattern, not two.
            if (m_tokens.empty() || m_tokens.back().kind != Token::Star)
                m_tokens.push_back({Token::Star});
        } else if (c == u'?') {
            m_tokens.push_back({Token::One});
        } else if (c == u'[') {
            // The set's text as the conversion writes it: "!" turns into "^",
            // a "]" right after the opening belongs to the set, and a
            // backslash is taken literally.
            QString set(u'[');
            if (i < n && pattern.at(i) == u'!') {
                set += u'^';
                ++i;
            }
            if (i < n && pattern.at(i) == u']')
                set += pattern.at(i++);
            while (i < n && pattern.at(i) != u']') {
                if (pattern.at(i) == u'\\')
                    set += u'\\';
                set += pattern.at(i++);
            }
            if (i == n)
                return false;
            set += pattern.at(i++);
            CharSet charSet{{}, QRegularExpression(QRegularExpression::anchoredPattern(set),
                                                   QRegularExpression::CaseInsensitiveOption)};
            if (!charSet.expression.isValid())
                return false;
            for (char16_t ascii = 0; ascii < 128; ++ascii) {
                if (charSet.expression.matchView(QStringView(&ascii, 1)).hasMatch())
                    charSet.ascii[ascii / 64] |= quint64(1) << (ascii % 64);
            }
            m_tokens.push_back({Token::Set, 0, 0, int(m_sets.size())});
            m_sets.push_back(std::move(charSet));
        } else {
            char32_t ch = c.unicode();
            if (c.isHighSurrogate() && i < n && pattern.at(i).isLowSurrogate())
                ch = QChar::surrogateToUcs4(c, pattern.at(i++));
            m_tokens.push_back({Token::Char, ch, QChar::toCaseFolded(ch)});
        }
    }
    return true;
}

// The engine ignores case by simple case folding: "k" also takes the Kelvin
// sign, "s" the long s.
bool Wildcard::accepts(const Token& token, char32_t c, char32_t folded) const
{
    switch (token.kind) {
    case Token::Star:
    case Token::One:
        return c != u'/';
    case Token::Char:
        return c == token.ch || folded == token.folded;
    case Token::Set: {
        const CharSet& set = m_sets[size_t(token.set)];
        if (c < 128)
            return (set.ascii[c / 64] >> (c % 64)) & 1;
        const QString one = QString::fromUcs4(&c, 1);
        return set.expression.matchView(one).hasMatch();
    }
    }
    return false;
}

bool Wildcard::matches(QStringView name) const
{
    if (!m_valid)
        return false;
    if (m_bounded)
        return m_bounded->matchView(name).hasMatch();
    // The engine refuses to match a text that is not valid UTF-16.
    if (!name.isValidUtf16())
        return false;

    // Position p is live when the name read so far can be matched by the
    // pattern's first p tokens; the last position means a whole match. A
    // star's position stays live over any character but "/", and a live
    // star makes the position after it live at once.
    const size_t count = m_tokens.size();
    const qsizetype words = qsizetype(count / 64 + 1);
    Positions live(words, 0);
    Positions next(words, 0);
    const auto passStars = [this, count](Positions& positions) {
        for (size_t p = 0; p < count; ++p) {
            if (m_tokens[p].kind == Token::Star && holds(positions, p))
                include(positions, p + 1);
        }
    };
    include(live, 0);
    passStars(live);

    for (qsizetype at = 0; at < name.size();) {
        char32_t c = name.at(at++).unicode();
        if (QChar::isHighSurrogate(c) && at < name.size())
            c = QChar::surrogateToUcs4(char16_t(c), name.at(at++).unicode());
        const char32_t folded = QChar::toCaseFolded(c);
        std::fill(next.begin(), next.end(), 0);
        for (qsizetype w = 0; w < words; ++w) {
            for (quint64 bits = live[w]; bits != 0; bits &= bits - 1) {
                const size_t p = size_t(w) * 64 + size_t(std::countr_zero(bits));
                if (p >= count)
                    continue;
                const Token& token = m_tokens[p];
                if (accepts(token, c, folded))
                    include(next, token.kind == Token::Star ? p : p + 1);
            }
        }
        passStars(next);
        std::swap(live, next);
        if (std::all_of(live.cbegin(), live.cend(), [](quint64 bits) { return bits == 0; }))
            return false;
    }
    return holds(live, count);
}

} // namespace zv
