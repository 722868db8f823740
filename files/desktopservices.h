#pragma once

#include <QString>
#include <QStringList>

// Requests to the rest of the desktop about ordinary files: opening them,
// choosing an application through the desktop portal, and showing them or
// their properties in the user's file manager. Requests to the file manager
// and the portal are sent without waiting for an answer.
namespace zv::desktop {

bool fileManagerAvailable();
bool hasDefaultApp(const QString& path);
bool showInFolder(const QStringList& paths);
bool showProperties(const QStringList& paths);
bool openWith(const QString& path);
// The error argument receives the path when nothing could open it.
bool open(const QString& path, QString* error = nullptr);

} // namespace zv::desktop
