// The criteria of a search: their validation and the name and extension
// expressions built from what the user typed.
#include "search/searchengine.h"
#include "search/searchengine_p.h"

#include "common/textdirection.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace zv::Search {

namespace {

// Brace expansion multiplies alternatives; a few typed groups would otherwise
// build expressions of many thousands of branches.
constexpr int kMaxAlternatives = 256;

// The texts of these free functions share one context with the catalogues.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Search)
};

// The compile error of a non-empty expression, or an empty text.
QString regexError(const QString& pattern)
{
    if (pattern.isEmpty())
        return {};
    const QRegularExpression re(pattern);
    return re.isValid() ? QString() : re.errorString();
}

// Closing brace of the group opened at `open`, or -1.
qsizetype closingBrace(const QString& s, qsizetype open)
{
    // Counting starts on the opening brace itself, so depth is 1 before a "}" can lower it. In
    // "{a{b,c}}" the inner brace takes it to 2, and index 7 brings it back to 0.
    int depth = 0;
    for (qsizetype i = open; i < s.size(); ++i) {
        if (s.at(i) == u'{') {
            ++depth;
        } else if (s.at(i) == u'}' && --depth == 0) {
            return i;
        }
    }
    return -1;
}

// Cuts at commas outside nested groups: "a,{b,c},d" gives "a", "{b,c}" and "d". Empty pieces are
// kept, so "a," gives "a" and "", and the result holds at least one piece.
QStringList splitTopLevelCommas(QStringView inner)
{
    QStringList pieces;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar c = inner.at(i);
        if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            --depth;
        } else if (c == u',' && depth == 0) {
            pieces.append(inner.mid(start, i - start).toString());
            start = i + 1;
        }
    }
    pieces.append(inner.mid(start).toString());
    return pieces;
}

// Tokens of an extension list: separators count only outside braces.
QStringList extensionTokens(const QString& list)
{
    QStringList tokens;
    QString token;
    int depth = 0;
    for (const QChar c : list) {
        if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            // A stray "}" must not push the depth below zero, or the separators after it would no
            // longer split the list.
            depth = qMax(0, depth - 1);
        } else if (depth == 0 && (c == u',' || c == u';' || c.isSpace())) {
            if (!token.isEmpty())
                tokens.append(token);
            token.clear();
            continue;
        }
        token.append(c);
    }
    if (!token.isEmpty())
        tokens.append(token);
    return tokens;
}

// One extension alternative as an expression piece. Wildcards never cross a
// dot, so "jp*g" stays one extension and a negated set never eats a dot.
QString extensionPiece(const QString& alt)
{
    QString out;
    for (qsizetype i = 0; i < alt.size(); ++i) {
        const QChar c = alt.at(i);
        if (c == u'*') {
            out += QLatin1String("[^.]*");
        } else if (c == u'?') {
            out += QLatin1String("[^.]");
        } else if (c == u'[') {
            // A "]" right after "[" belongs to the set, as in shell patterns.
            const qsizetype close = alt.indexOf(u']', i + 2);
            // A "[" that is never closed stands for itself.
            if (close < 0) {
                out += QLatin1String("\\[");
                continue;
            }
            QString set = alt.mid(i + 1, close - i - 1);
            if (set.startsWith(u'!'))
                set[0] = u'^';
            if (set.startsWith(u'^'))
                set += u'.';
            // The backslash is an ordinary character in a typed set; undoubled, it would escape
            // what follows it or form a class such as \d.
            set.replace(u'\\', QLatin1String("\\\\"));
            out += u'[' + set + u']';
            // The loop's own increment then steps past the "]".
            i = close;
        } else if (c.isHighSurrogate() && i + 1 < alt.size() && alt.at(i + 1).isLowSurrogate()) {
            // Both halves of a surrogate pair are escaped together; one at a time, a backslash
            // would land between them and break the character.
            out += QRegularExpression::escape(alt.mid(i, 2));
            ++i;
        } else {
            out += QRegularExpression::escape(QString(c));
        }
    }
    return out;
}

QRegularExpression compiled(const QString& pattern)
{
    QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption);
    re.optimize();
    return re;
}

} // namespace

// Expands the first group and recurses on each piece joined to the rest, which handles nested and
// later groups alike. "a{b,c}d{1,2}" has prefix "a" and suffix "d{1,2}"; "bd{1,2}" yields "bd1"
// and "bd2", so the result is "abd1", "abd2", "acd1", "acd2".
QStringList expandBraces(const QString& s)
{
    const qsizetype open = s.indexOf(u'{');
    if (open < 0)
        return {s};
    const qsizetype close = closingBrace(s, open);
    if (close < 0)
        return {s};
    const QStringList pieces = splitTopLevelCommas(QStringView(s).mid(open + 1, close - open - 1));
    // A group without a comma of its own offers no choice, so its braces stay literal text.
    if (pieces.size() < 2)
        return {s};

    const QString prefix = s.left(open);
    const QString suffix = s.mid(close + 1);
    QStringList out;
    for (const QString& piece : pieces) {
        for (const QString& tail : expandBraces(piece + suffix)) {
            out.append(prefix + tail);
            // The limit holds in every recursive call too, which bounds the work as well as the
            // result. Alternatives beyond it are dropped without an error.
            if (out.size() >= kMaxAlternatives)
                return out;
        }
    }
    return out;
}

// Checks run in a fixed order and the first failure is the one reported.
QString validate(const Options& options)
{
    // An empty root passes only when explicit paths are given; the paths themselves are not tested
    // here.
    if ((!options.root.isEmpty() && !QFileInfo(options.root).isDir())
        || (options.root.isEmpty() && options.paths.isEmpty()))
        return Tr::tr("La carpeta de búsqueda no existe: %1").arg(isolatedPath(options.root));

    if (options.regex) {
        if (const QString e = regexError(options.name); !e.isEmpty())
            return Tr::tr("Expresión regular inválida en el nombre: %1").arg(e);
        if (const QString e = regexError(options.content); !e.isEmpty())
            return Tr::tr("Expresión regular inválida en el contenido: %1").arg(e);
        if (const QString e = regexError(options.metadata); !e.isEmpty())
            return Tr::tr("Expresión regular inválida en los metadatos: %1").arg(e);
    }

    // A set such as "[z-a]" reaches the expression as typed, and its reversed range does not
    // compile. A list of separators alone gives an empty expression, which is valid.
    if (!options.extensions.trimmed().isEmpty() && !extensionRegex(options.extensions).isValid())
        return Tr::tr("Lista de extensiones inválida: %1").arg(isolatedName(options.extensions));

    if (options.maxSize < options.minSize)
        return Tr::tr("El tamaño mínimo es mayor que el máximo.");

    // An invalid date leaves its end open, so there is nothing to compare.
    if (options.from.isValid() && options.to.isValid() && options.from > options.to)
        return Tr::tr("La fecha inicial es posterior a la final.");
    return {};
}

QStringList wildcardAlternatives(const QString& pattern)
{
    QStringList alternatives;
    for (const QString& raw : pattern.split(u';', Qt::SkipEmptyParts)) {
        QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        // The stars go on before the braces are expanded, so each alternative gets them: "{a,b}"
        // becomes "*a*" and "*b*". One wildcard anywhere in the part turns this off.
        if (!part.contains(u'*') && !part.contains(u'?') && !part.contains(u'['))
            part = u'*' + part + u'*';
        alternatives += expandBraces(part);
    }
    return alternatives;
}

QRegularExpression nameRegex(const QString& pattern, bool regex)
{
    if (regex)
        return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);

    QStringList alternatives;
    for (const QString& alt : wildcardAlternatives(pattern))
        alternatives.append(QStringLiteral("(?:%1)").arg(QRegularExpression::wildcardToRegularExpression(alt)));
    // The default expression has an empty pattern, which matches every name.
    if (alternatives.isEmpty())
        return {};
    return compiled(alternatives.join(u'|'));
}

NameMatcher::NameMatcher(const QString& pattern, bool regex)
{
    // In wildcard mode this expression serves to detect an invalid or empty pattern; otherwise the
    // matching is left to the Wildcard objects.
    const QRegularExpression expression = nameRegex(pattern, regex);
    // Each part stands in a group of its own, so the whole is valid only when
    // every part is; an invalid whole matches nothing.
    if (regex || !expression.isValid() || expression.pattern().isEmpty()) {
        // The empty pattern has to be kept as an expression, which matches every name; an empty
        // list of alternatives would match none.
        m_expression = expression;
        return;
    }
    const QStringList alternatives = wildcardAlternatives(pattern);
    for (const QString& alt : alternatives)
        m_alternatives.append(Wildcard(alt));
}

bool NameMatcher::matches(const QString& name) const
{
    // The constructor fills either the expression or the alternatives, never both.
    if (m_expression)
        return m_expression->match(name).hasMatch();
    return std::any_of(m_alternatives.cbegin(), m_alternatives.cend(),
                       [&name](const Wildcard& wildcard) { return wildcard.matches(name); });
}

QRegularExpression extensionRegex(const QString& list)
{
    QStringList pieces;
    for (QString token : extensionTokens(list)) {
        // The prefix goes before the braces are expanded, so "*.{jpg,png}", ".{jpg,png}" and
        // "{jpg,png}" give the same pieces.
        if (token.startsWith(QLatin1String("*.")))
            token.remove(0, 2);
        else if (token.startsWith(u'.'))
            token.remove(0, 1);
        // A lone "." or "*." leaves nothing, and an empty piece would match names that end in a
        // dot.
        if (token.isEmpty())
            continue;
        for (const QString& alt : expandBraces(token))
            pieces.append(extensionPiece(alt));
    }
    if (pieces.isEmpty())
        return {};
    // "jpg, *.p?g" becomes "\.(?:jpg|p[^.]g)$". The group makes the leading dot and the end anchor
    // apply to every alternative.
    return compiled(QStringLiteral("\\.(?:%1)$").arg(pieces.join(u'|')));
}

} // namespace zv::Search
