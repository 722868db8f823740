#include "files/fileops.h"
#include "files/fileops_p.h"

#include "common/textdirection.h"

#include <QDir>
#include <QFileInfo>

namespace zv {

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
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(stem, QString::number(n), extension);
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
