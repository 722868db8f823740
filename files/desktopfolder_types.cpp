// The folder model's second look at its new entries: the type that name and
// contents tell together, found on a pool thread after the entries were
// shown with the type of their name.
#include "files/desktopfolder.h"
#include "files/desktopfolder_p.h"

#include <QFile>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

#include <sys/stat.h>

namespace zv {

// One entry as checked: what the contents say, for the state of the file
// that the check was asked for; no answer when the file was no longer in
// that state (the rescan that its change brings reads it again).
struct DesktopFolder::Retyped
{
    QString key;
    QString path;
    Stamp stamp;
    QString typeName;

    void check()
    {
        struct stat st{};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return;
        if (Stamp::of(st) == stamp)
            typeName = typeByContents(path);
    }
};

// Folders are typed by what they are and launchers were read whole; for a
// file whose name one type alone claims the database looks no further than
// the name (it opens only files whose name several types claim, or none), so
// most of the check is one stat per file.
void DesktopFolder::checkContents(const QStringList& keys)
{
    QList<Retyped> wanted;
    wanted.reserve(keys.size());
    for (const QString& key : keys) {
        const ItemInfo* info = item(key);
        if (info && !info->isDir && !info->isLauncher && !m_unreachable.contains(key))
            wanted.append({key, info->path, m_stamps.value(key), {}});
    }
    if (wanted.isEmpty())
        return;
    // A child of the folder: a folder that goes away drops the answer.
    auto* watcher = new QFutureWatcher<QList<Retyped>>(this);
    connect(watcher, &QFutureWatcher<QList<Retyped>>::finished, this, [this, watcher] {
        watcher->deleteLater();
        retype(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run([wanted = std::move(wanted)] {
        QList<Retyped> checked = wanted;
        for (Retyped& entry : checked)
            entry.check();
        return checked;
    }));
}

// Only entries still as they were checked take the answer: one that changed
// since was read again and has a check of its own on the way.
void DesktopFolder::retype(const QList<Retyped>& checked)
{
    QStringList changed;
    for (const Retyped& entry : checked) {
        const auto it = m_items.find(entry.key);
        if (entry.typeName.isEmpty() || it == m_items.end() || it->mimeType == entry.typeName
            || it->path != entry.path)
            continue;
        const auto stamp = m_stamps.constFind(entry.key);
        if (stamp == m_stamps.cend() || *stamp != entry.stamp)
            continue;
        applyTypeByContents(it.value(), entry.typeName);
        remember(entry.key, it.value(), entry.stamp);
        changed.append(entry.key);
    }
    if (!changed.isEmpty()) {
        watchTrash();
        Q_EMIT itemsChanged(changed);
    }
}

} // namespace zv
