/*
 * Builds a shell script that reports how it was started, can register it as the viewer for plain
 * text, and reads the report back. The script and the reader share a simple format, process id
 * first and then one argument a line, so the two must change together. The remaining helpers write
 * and read small files and make URLs.
 */
#include "support/files_probe.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

namespace filesfakes {

namespace {

// Inside single quotes the shell leaves everything alone but the quote itself, so it is closed,
// escaped and reopened: it's becomes 'it'\''s'.
QByteArray shellQuoted(const QString& text)
{
    QByteArray out = QFile::encodeName(text);
    out.replace('\'', "'\\''");
    return '\'' + out + '\'';
}

} // namespace

// A folder that cannot be made needs no check of its own, as the open then fails.
bool writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

bool writeProbe(const QString& scriptPath, const QString& reportPath)
{
    const QByteArray report = shellQuoted(reportPath);
    // The report is written under a .part name and then renamed, so waitForProbe() cannot see it
    // half written.
    const QByteArray script = "#!/bin/sh\n"
                              "{ echo \"$$\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > "
                              + report + ".part\n"
                              "mv " + report + ".part " + report + "\n";
    if (!writeText(scriptPath, script))
        return false;
    return QFile::setPermissions(scriptPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                 | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                 | QFileDevice::ExeOther);
}

// Replaces mimeapps.list as a whole, so defaults set there earlier are lost.
bool installTextViewer(const QString& scriptPath, const QString& reportPath)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return writeProbe(scriptPath, reportPath)
        && writeText(data + QStringLiteral("/applications/zv-viewer.desktop"),
                     "[Desktop Entry]\nType=Application\nName=V\nExec=" + QFile::encodeName(scriptPath)
                         + " %f\nMimeType=text/plain;\n")
        && writeText(config + QStringLiteral("/mimeapps.list"),
                     "[Default Applications]\ntext/plain=zv-viewer.desktop\n");
}

// A report left from an earlier run would be taken at once, so remove it before starting the probe
// again. On a timeout, ran stays false.
ProbeRun waitForProbe(const QString& reportPath, int timeoutMs)
{
    ProbeRun run;
    const QDeadlineTimer deadline(timeoutMs);
    // qWait() keeps the event loop going, so a launch that depends on events can proceed.
    while (!QFile::exists(reportPath) && !deadline.hasExpired())
        QTest::qWait(20);
    QFile file(reportPath);
    if (!file.open(QIODevice::ReadOnly))
        return run;
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The final line break leaves one empty piece: "42\na b\n" splits into "42", "a b" and "".
    // Only that one goes, so an empty last argument survives.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return run;
    run.ran = true;
    run.pid = lines.takeFirst().toLongLong();
    run.args = lines;
    return run;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QList<QUrl> urlsOf(const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    return urls;
}

} // namespace filesfakes
