#pragma once

#include <QList>
#include <QString>

// The user's home trash (freedesktop.org Trash specification) as trash
// launchers see it: whether it is empty, which URLs name it, and showing it.
namespace zv::trash {

// One program that could show the trash.
struct Opener
{
    QString id; // desktop file id; empty when there is no application
    bool supportsUris = false;
};

QString filesDir();
bool isEmpty();
// Moves the file or folder at path (a link itself, not what it names) into
// the trash. A name too long to keep its ".trashinfo" file within the file
// system's limit of 255 bytes goes into the home trash under a shorter name
// of its own; its info file holds the original path, under whose name it is
// restored. Safe on any thread.
bool moveToTrash(const QString& path);
bool isTrashUrl(const QString& text);
bool open(QString* error = nullptr);

// Picks the program that shows the trash: an application id, the word
// "kioclient", or empty when nothing fits. Starts nothing.
QString chooseOpener(bool kdeSession, bool haveKioclient, const Opener& schemeHandler,
                     const Opener& folderHandler, const QList<Opener>& folderHandlers);

} // namespace zv::trash
