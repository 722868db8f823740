#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace zv {

class Store;

// The program's options. Descriptions are translated when this is built, so
// the interface language must be in force before.
struct Cli
{
    Cli();

    QCommandLineParser parser;
    QCommandLineOption version;
    QCommandLineOption settings;
    QCommandLineOption toggleHide;
    QCommandLineOption quit;
    QCommandLineOption peek;
    QCommandLineOption exportTo;
    QCommandLineOption importFrom;
    // Passed by the session's login item only; not in the help.
    QCommandLineOption loginStart;

    // The one command a second start forwards to the running instance.
    QString method() const;
};

namespace commandline {

// Whether any argument after the program name asks for something that runs
// on the console only (version, help, export).
bool asksNothingGraphical(const QStringList& arguments);

// Whether the session's login item (the autostart entry) made this start.
bool isLoginStart(const QStringList& arguments);

// Graphical when a display is named in the environment and nothing
// console-only was asked for.
bool isGraphicalStart(const QStringList& arguments, const QProcessEnvironment& environment);

// The session bus address to use on the console when none is set: the "bus"
// socket in the runtime folder (or /run/user/UID), when it can be written to;
// empty otherwise.
QString fallbackBusAddress(const QProcessEnvironment& environment, uint userId);

// The notice after a failed load of the saved configuration. It says that the
// file was set aside only when the store did move it.
QString damagedNotice(const Store& store, const QString& error);

} // namespace commandline

} // namespace zv
