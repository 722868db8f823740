#pragma once

// Running a tool of the system, or any program, to its end from a test, and
// reading what it printed.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace zvtest {

struct Finished
{
    bool ended = false; // false: still running at the time-out, then killed
    QProcess::ExitStatus status = QProcess::NormalExit;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    // Ran to its end and said it succeeded.
    bool succeeded() const { return ended && status == QProcess::NormalExit && exitCode == 0; }
};

// Runs the program to its end (killed after timeoutMs), in workingDir when
// one is given, with the test's own environment unless another is given.
Finished runTool(const QString& program, const QStringList& arguments, int timeoutMs = 30000,
                 const QString& workingDir = {},
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// What the process has left to read, with how it ended.
Finished collect(QProcess& process, bool ended);

} // namespace zvtest
