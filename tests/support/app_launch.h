#pragma once

// Running the real program as a child process, the way a user's session or a
// script starts it.

#include "support/common_tool.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace zvtest {

// The environment of a console start: no display named at all.
QProcessEnvironment consoleEnvironment();
// A graphical start with the plain test window on the offscreen platform.
QProcessEnvironment windowEnvironment();
// A graphical start on the test's X server, as a session starts the program.
QProcessEnvironment x11Environment();

// Runs the program to its end (killed after timeoutMs).
Finished runProgram(const QString& program, const QStringList& arguments,
                    const QProcessEnvironment& environment, int timeoutMs = 30000);

// Starts the program and leaves it running.
std::unique_ptr<QProcess> startProgram(const QString& program, const QStringList& arguments,
                                       const QProcessEnvironment& environment);

// Sends SIGTERM and waits for the end.
Finished terminate(QProcess& process, int timeoutMs = 20000);

// The connections that own the name on the session bus: its owner first, then
// the ones queued for it; empty when nobody owns it or the bus does not answer.
QStringList queuedOwners(const QString& name);

// The process that owns the name on the session bus; 0 when nobody does.
qint64 ownerPid(const QString& name);
// Whether the process has a connection of its own on the session bus.
bool connectedToBus(qint64 pid);

// Polls until the condition holds, keeping the event loop running; false
// after timeoutMs.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 20000);

} // namespace zvtest
