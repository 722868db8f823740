#pragma once

// Small trees on disk for the Farseek tests: files with chosen times, and
// folders aged far into the past, so that a change made right after a scan
// moves a folder's time even on file systems with coarse timestamps.

#include "model/model.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

#include <utime.h>

namespace zvtest {

inline void setTime(const QString& path, qint64 secs)
{
    const utimbuf times{time_t(secs), time_t(secs)};
    QCOMPARE(::utime(QFile::encodeName(path).constData(), &times), 0);
}

inline void makeFile(const QString& path, qint64 mtimeSecs = 0)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write("x");
    file.close();
    if (mtimeSecs > 0)
        setTime(path, mtimeSecs);
}

inline void ageFolders(const QString& root, qint64 secs = 1600000000)
{
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    QStringList dirs{root};
    while (it.hasNext())
        dirs.append(it.next());
    for (const QString& dir : std::as_const(dirs))
        setTime(dir, secs);
}

inline zv::WormholeSpec byExtension(const QStringList& extensions, const QStringList& roots = {})
{
    zv::WormholeSpec spec;
    spec.valid = true;
    spec.byExtension = true;
    spec.extensions = extensions;
    spec.roots = roots;
    return spec;
}

inline zv::WormholeSpec byCategory(const QStringList& categories, const QStringList& roots = {})
{
    zv::WormholeSpec spec;
    spec.valid = true;
    spec.categories = categories;
    spec.roots = roots;
    return spec;
}

} // namespace zvtest
