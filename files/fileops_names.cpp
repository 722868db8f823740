#include "files/fileops.h"
#include "files/fileops_p.h"

#include "common/textdirection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>

#include <climits>
#include <unistd.h>

namespace zv {

namespace {

qsizetype bytesOf(const QString& text)
{
    return QFile::encodeName(text).size();
}

// The longest name, in bytes, that the folder's file system takes.
qsizetype longestName(const QString& folder)
{
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : NAME_MAX;
}

// The text cut after its last whole character (a letter with its marks)
// that leaves it within that many bytes.
QString cutToFit(const QString& text, qsizetype bytes)
{
    if (bytesOf(text) <= bytes)
        return text;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.toEnd();
    for (qsizetype end = boundaries.toPreviousBoundary(); end > 0; end = boundaries.toPreviousBoundary()) {
        if (bytesOf(text.left(end)) <= bytes)
            return text.left(end);
    }
    return {};
}

// "stem (n)extension" within the longest name: a name of the longest length
// gives up the end of its stem for the count, and keeps its extension; one
// whose extension leaves no room for any of the stem is cut as a whole.
QString numbered(const QString& stem, int n, const QString& extension, qsizetype longest)
{
    const QString count = QStringLiteral(" (%1)").arg(n);
    const QString cut = cutToFit(stem, longest - bytesOf(count + extension));
    if (!cut.isEmpty() || stem.isEmpty())
        return cut + count + extension;
    return cutToFit(stem + extension, longest - bytesOf(count)) + count;
}

} // namespace

bool entryExists(const QString& folder, const QString& name)
{
    const QFileInfo info(QDir(folder), name);
    return info.exists() || info.isSymLink();
}

QString freeName(const QString& folder, const QString& name, const QSet<QString>& reserved)
{
    const auto isFree = [&](const QString& candidate) {
        return !reserved.contains(candidate) && !entryExists(folder, candidate);
    };
    if (isFree(name))
        return name;

    QString stem = name;
    QString extension;
    const qsizetype dot = name.indexOf(QLatin1Char('.'), 1);
    if (name.size() > 1 && dot > 0 && !QFileInfo(QDir(folder), name).isDir()) {
        stem = name.left(dot);
        extension = name.mid(dot);
    }
    const qsizetype longest = longestName(folder);
    for (int n = 2;; ++n) {
        const QString candidate = numbered(stem, n, extension, longest);
        if (isFree(candidate))
            return candidate;
    }
}

QString isolatedNames(const QStringList& names)
{
    QStringList isolated;
    for (const QString& name : names)
        isolated.append(isolatedName(name));
    return isolated.join(QLatin1String(", "));
}

QString FileOps::uniqueName(const QString& folder, const QString& name)
{
    return freeName(folder, name, {});
}

bool FileOps::isValidName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace zv
