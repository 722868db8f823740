#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

namespace zv {

// The file operations the icons offer: copying and moving with questions on
// name clashes, renaming, new folders, the trash and permanent deletion.
// Static operations only; the class exists to be the translation context.
class FileOps : public QObject
{
    Q_OBJECT

public:
    // One item of a copy or move, decided while planning.
    struct Plan
    {
        QString source;       // absolute path of the item
        QString name;         // its name in the destination folder
        bool replace = false; // the item already there goes to the trash first
    };

    // Answers of askConflict.
    static constexpr int kReplace = 0;
    static constexpr int kKeepBoth = 1;
    static constexpr int kSkip = 2;
    static constexpr int kCancel = 3;

    // Copies (or, for Qt::MoveAction, moves) the local files into the folder.
    // Plans and asks now, works in the background, and returns at once with the
    // names the items will have there, in plan order.
    static QStringList transfer(const QList<QUrl>& urls, const QString& destination,
                                Qt::DropAction action, QWidget* parent);
    static int askConflict(const QString& name, bool* applyToAll, QWidget* parent);
    static QString uniqueName(const QString& folder, const QString& name);

    // Stops every copy and move at its next block, removes what each had
    // written of the item it was on, starts no other from then on, and waits
    // a while for them to end. For the program's end.
    static void stopTransfers();

    // A file, a link (as a link, with its own text) or a folder with
    // everything in it, with modes and times. Nothing appears under the
    // destination's name until the copy is whole, and a failed copy leaves
    // nothing. Fifos, sockets and devices are never read: one given itself
    // fails with the reason, one inside a folder is left out and its path
    // goes to skipped.
    static bool copyRecursively(const QString& source, const QString& destination,
                                QString* error = nullptr, QStringList* skipped = nullptr);
    // Renames, else copies and then removes what it copied of the original;
    // what the copy left out, and what changed or came meanwhile, stays
    // where it was, and its paths go to skipped.
    static bool moveOne(const QString& source, const QString& destination,
                        QString* error = nullptr, QStringList* skipped = nullptr);

    static bool isValidName(const QString& name);
    static bool rename(const QString& folder, const QString& oldName, const QString& newName,
                       QString* error = nullptr);
    // Returns the name of the new folder, or an empty text on failure.
    static QString createFolder(const QString& folder, const QString& baseName,
                                QString* error = nullptr);
    // Both return the file names of the paths that failed, in input order.
    static QStringList trash(const QStringList& paths, QString* error = nullptr);
    static QStringList removePermanently(const QStringList& paths, QString* error = nullptr);

private:
    FileOps() = default;
};

} // namespace zv
