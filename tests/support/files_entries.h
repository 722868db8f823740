#pragma once

// Small trees of files for tests of copies and moves, and what a folder
// holds afterwards. Header only: it stands on Qt alone.

#include "support/files_probe.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>
#include <QThreadPool>

namespace filesfakes {

// Builds entries under a root: "name" a file holding its own name, "name/" a
// folder, "name@target" a symbolic link.
inline bool makeEntries(const QString& root, const QStringList& entries)
{
    for (const QString& entry : entries) {
        if (entry.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(root + QLatin1Char('/') + entry))
                return false;
        } else if (entry.contains(QLatin1Char('@'))) {
            const QString name = entry.section(QLatin1Char('@'), 0, 0);
            if (!QFile::link(entry.section(QLatin1Char('@'), 1), root + QLatin1Char('/') + name))
                return false;
        } else if (!writeText(root + QLatin1Char('/') + entry, QFileInfo(entry).fileName().toUtf8())) {
            return false;
        }
    }
    return true;
}

// The folder's own entries, hidden ones included, sorted by name.
inline QStringList listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Every entry below the folder, hidden ones included, relative to it, sorted.
inline QStringList treeOf(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(folder).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

// Lets the transfers started so far end and report.
inline void settle()
{
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace filesfakes
