#pragma once

// The desktop's own menu entries, built by id from one table so that every
// desktop shows the same text and icon for the same action, and the outside
// programs (terminals, settings tools) that carry many of them out.

#include "desktop/nativedesktop.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zv::nativemenu {

// An entry carried out by an outside program: the first candidate command line
// whose program is on PATH is the one offered and run.
struct ToolAction
{
    QString id;
    QList<QStringList> candidates;
};

// The entry of the table for the id; an unknown id gives a separator.
NativeDesktop::Action action(const QString& id);
// One entry per tool that has a candidate on PATH, in the tools' order.
void appendTools(QList<NativeDesktop::Action>* actions, const QList<ToolAction>& tools);
// Starts the tool of that id; a terminal opens in the desktop folder.
bool runTool(const QList<ToolAction>& tools, const QString& id);
// The menus of a desktop whose entries are its tools: the top level holds the
// first tool (the terminal) and, when offered, the wallpaper settings; the
// submenu holds every tool.
QList<NativeDesktop::Action> primaryToolActions(const QList<ToolAction>& tools, bool wallpaper);
QList<NativeDesktop::Action> toolActions(const QList<ToolAction>& tools);
// Starts a program found on PATH, detached and in a systemd scope of its own;
// false when it is not on PATH or did not start. No shell is involved.
bool startTool(const QString& program, const QStringList& arguments,
               const QString& workingFolder);
// The same for a whole command line, program first; false when it is empty.
bool startCommand(const QStringList& command, const QString& workingFolder);
// Whether the command's program is on PATH.
bool hasCommand(const QStringList& command);
// The command line of an installed desktop entry ("org.kde.konsole"), or empty.
QStringList desktopFileExec(const QString& id);
// The Exec line of a desktop entry's text, split into words, field codes dropped.
QStringList desktopEntryExec(const QString& text);

} // namespace zv::nativemenu
