/*
 * Swaps PATH for a temporary folder of logging scripts and puts the old value back at the end.
 * Scripts append to one log, which runs() reads and waitForRuns() polls.
 */
#include "desktop_toolstubs.h"

#include <QFile>
#include <QTest>

namespace zvtest {

ToolStubs::ToolStubs() : m_oldPath(qgetenv("PATH"))
{
    qputenv("PATH", QFile::encodeName(m_dir.path()));
}

ToolStubs::~ToolStubs()
{
    qputenv("PATH", m_oldPath);
}

void ToolStubs::add(const QStringList& programs)
{
    const QString log = m_dir.filePath(QStringLiteral("runs.log"));
    for (const QString& program : programs) {
        QFile file(m_dir.filePath(program));
        if (!file.open(QIODevice::WriteOnly))
            continue;
        // Built-ins only: PATH holds nothing else.
        file.write("#!/bin/sh\nprintf '%s|%s|%s\\n' \"${0##*/}\" \"$PWD\" \"$*\" >> '"
                   + QFile::encodeName(log) + "'\n");
        // Closed before any start: Linux refuses to execute a file that is still open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

void ToolStubs::remove(const QString& program)
{
    QFile::remove(m_dir.filePath(program));
}

QStringList ToolStubs::runs() const
{
    QFile file(m_dir.filePath(QStringLiteral("runs.log")));
    // No log yet means that no program has started.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

bool ToolStubs::waitForRuns(int count) const
{
    // More starts than asked for also count, so a test for an exact number must still compare
    // runs().
    return QTest::qWaitFor([&] { return runs().size() >= count; }, 10000);
}

} // namespace zvtest
