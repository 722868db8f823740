/*
 * Carries a fence and icon layout from one combination of screens to another. Signatures are first
 * split into names and size texts, on which all later steps work. matchSignature looks for a
 * stored combination with equal sizes; remapLayout suits such a match, as it only renames screens,
 * while scaleLayout also handles differing sizes by converting fence rectangles. Both build a name
 * table first and then apply it to a copy, leaving the given layout unchanged.
 */
#include "model/signatures.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zv {

QList<ScreenSpec> parseSignature(const QString& signature)
{
    QList<ScreenSpec> screens;
    const QStringList parts = signature.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const qsizetype colon = part.lastIndexOf(QLatin1Char(':'));
        if (colon < 0)
            screens.append({part, part});
        else
            screens.append({part.left(colon), part.mid(colon + 1)});
    }
    return screens;
}

namespace {

// Sorting makes the comparison independent of screen order. Duplicates are kept, so two screens of
// one size match only a combination that has that size twice.
QStringList sizesOf(const QString& signature)
{
    QStringList sizes;
    for (const ScreenSpec& screen : parseSignature(signature))
        sizes.append(screen.size);
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

struct Pixels
{
    int width = 0;
    int height = 0;
};

// A size text of exactly two pieces around an "x"; a piece that is not an
// integer reads as 0, which keeps the pair from scaling.
std::optional<Pixels> pixelsOf(const QString& size)
{
    const QStringList pieces = size.split(QLatin1Char('x'));
    if (pieces.size() != 2)
        return std::nullopt;
    return Pixels{pieces[0].toInt(), pieces[1].toInt()};
}

// Halves away from zero; kept well inside qint64, so that a wild factor cannot
// overflow before the rectangle is brought into bounds.
qint64 scaled(int coordinate, double factor)
{
    const double value = std::round(coordinate * factor);
    return qint64(std::clamp(value, -1e15, 1e15));
}

// With scales false only the name is replaced and the factors stay at 1.
struct ScreenPair
{
    QString newName;
    bool scales = false;
    double horizontal = 1.0;
    double vertical = 1.0;
};

// Factors are new size over old: from 1280x1024 to 2560x1440 they are 2.0 and 1.40625. Unreadable,
// non-positive or equal sizes still yield the new name, but no scaling; the check for positive
// sizes also prevents a division by zero.
ScreenPair pairOf(const ScreenSpec& from, const ScreenSpec& to)
{
    ScreenPair pair{to.name};
    const auto oldSize = pixelsOf(from.size);
    const auto newSize = pixelsOf(to.size);
    if (!oldSize || !newSize)
        return pair;
    if (oldSize->width <= 0 || oldSize->height <= 0 || newSize->width <= 0 || newSize->height <= 0)
        return pair;
    if (oldSize->width == newSize->width && oldSize->height == newSize->height)
        return pair;
    pair.scales = true;
    pair.horizontal = double(newSize->width) / oldSize->width;
    pair.vertical = double(newSize->height) / oldSize->height;
    return pair;
}

} // namespace

QString matchSignature(const QString& signature, const QStringList& known)
{
    if (known.contains(signature))
        return signature;
    const QStringList wanted = sizesOf(signature);
    for (const QString& candidate : known) {
        if (sizesOf(candidate) == wanted)
            return candidate;
    }
    return {};
}

Layout remapLayout(const Layout& layout, const QString& from, const QString& to)
{
    const QList<ScreenSpec> olds = parseSignature(from);
    const QList<ScreenSpec> news = parseSignature(to);
    // Each new screen is handed out once, so with two old and two new screens of the same size the
    // first goes to the first and the second to the second.
    QList<bool> taken(news.size(), false);
    QHash<QString, QString> renamed;
    for (const ScreenSpec& old : olds) {
        for (qsizetype i = 0; i < news.size(); ++i) {
            if (!taken[i] && news[i].size == old.size) {
                taken[i] = true;
                renamed.insert(old.name, news[i].name);
                break;
            }
        }
    }

    // Each entry is looked up once by its original name, so screens that swap
    // names come out right.
    Layout result = layout;
    for (FenceGeometry& geometry : result.fences)
        geometry.screen = renamed.value(geometry.screen, geometry.screen);
    for (IconCell& cell : result.icons)
        cell.screen = renamed.value(cell.screen, cell.screen);
    return result;
}

Layout scaleLayout(const Layout& layout, const QString& from, const QString& to)
{
    QList<ScreenSpec> olds = parseSignature(from);
    QList<ScreenSpec> news = parseSignature(to);

    // Old screen name to its pair; a name keeps the first pair made for it.
    QHash<QString, ScreenPair> pairs;
    // Runs backwards because removeAt shifts only the entries behind i, which have been visited
    // already.
    for (qsizetype i = olds.size() - 1; i >= 0; --i) {
        const auto same = std::find_if(news.begin(), news.end(),
                                       [&](const ScreenSpec& screen) { return screen.name == olds[i].name; });
        if (same == news.end())
            continue;
        if (!pairs.contains(olds[i].name))
            pairs.insert(olds[i].name, pairOf(olds[i], *same));
        // Erasing invalidates the iterator, so the pair has to be made from it beforehand.
        news.erase(same);
        olds.removeAt(i);
    }
    // The leftovers keep their signature order. With A and B before and A and C now, A pairs by
    // name and B moves to C; if the counts differ, the leftovers stay unpaired.
    if (!olds.isEmpty() && olds.size() == news.size()) {
        for (qsizetype i = 0; i < olds.size(); ++i) {
            if (!pairs.contains(olds[i].name))
                pairs.insert(olds[i].name, pairOf(olds[i], news[i]));
        }
    }

    Layout result = layout;
    for (FenceGeometry& geometry : result.fences) {
        const auto pair = pairs.constFind(geometry.screen);
        if (pair == pairs.cend())
            continue;
        geometry.screen = pair->newName;
        if (pair->scales) {
            const QRect& r = geometry.rect;
            // Width and height are scaled instead of the right and bottom edges, which are
            // inclusive in QRect. At factor 2, left 100 and width 300 become 200 and 600, whereas
            // doubling the right edge 399 to 798 would give a width of 599.
            geometry.rect = boundedRect(scaled(r.left(), pair->horizontal), scaled(r.top(), pair->vertical),
                                        scaled(r.width(), pair->horizontal),
                                        scaled(r.height(), pair->vertical));
        }
    }
    for (IconCell& cell : result.icons) {
        const auto pair = pairs.constFind(cell.screen);
        if (pair != pairs.cend())
            cell.screen = pair->newName;
    }
    return result;
}

} // namespace zv
