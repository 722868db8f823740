#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// A harmless program for launch tests: a shell script that writes its process
// id and its arguments, one a line, to a report file, so that a test sees that
// it really ran and what it was given.
namespace filesfakes {

struct ProbeRun
{
    bool ran = false;
    qint64 pid = 0;
    QStringList args;
};

// Writes an executable script at scriptPath that reports to reportPath.
bool writeProbe(const QString& scriptPath, const QString& reportPath);
// Waits up to timeoutMs for the report and reads it.
ProbeRun waitForProbe(const QString& reportPath, int timeoutMs = 5000);
// Makes a probe at scriptPath, reporting to reportPath, the default
// application for plain text in the test's own data and configuration folders.
bool installTextViewer(const QString& scriptPath, const QString& reportPath);
// Writes a text file, making its folder; true on success.
bool writeText(const QString& path, const QByteArray& text);
// A file's whole content, or "<missing>" when it cannot be read.
QByteArray contentOf(const QString& path);
// The file URLs of local paths, in order.
QList<QUrl> urlsOf(const QStringList& paths);

} // namespace filesfakes
