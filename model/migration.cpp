#include "model/migration.h"

#include "common/autostart.h"
#include "common/folderreader.h"
#include "common/identity.h"
#include "model/paths.h"
#include "model/store.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

using namespace Qt::StringLiterals;

namespace zv::migration {

namespace {

const QString kOldAppId = identity::kOldAppId;
const QString kOldDbusPath = u"/Zelvane"_s;
const QString kOldDirName = u"zelvane"_s;
const QString kOldStoreName = u"zelvane.json"_s;

constexpr int kQuitCallTimeoutMs = 3000;
constexpr std::chrono::milliseconds kQuitWait{10000};
constexpr unsigned long kQuitPollMs = 100;

std::chrono::milliseconds s_quitWait = kQuitWait;

QString genericConfigDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString genericDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

void askOldInstanceToQuit(QStringList& log)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface* names = bus.interface();
    if (!names)
        return;
    auto registered = [names] { return names->isServiceRegistered(kOldAppId).value(); };
    if (!registered())
        return;
    bus.call(QDBusMessage::createMethodCall(kOldAppId, kOldDbusPath, kOldAppId, u"Quit"_s),
             QDBus::Block, kQuitCallTimeoutMs);
    const QDeadlineTimer deadline(s_quitWait);
    while (registered() && !deadline.hasExpired())
        QThread::msleep(kQuitPollMs);
    log << (registered() ? u"la instancia vieja no se cerró"_s : u"instancia vieja cerrada"_s);
}

// Copies the tree at `from` into the new folder `to`. Symbolic links are made
// again as links with the same target (copying through them would fail on a
// link to a folder, or copy what lies outside the tree); sockets, pipes and
// devices carry no data and are passed over (opening a pipe would wait for a
// writer that never comes).
// A name that no path text reaches cannot be copied by it, and a folder read
// only in part is not whole: either fails the copy, which then takes itself
// back and leaves the original as it was.
bool copyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    FolderReader reader(from);
    FolderEntry name;
    while (reader.next(&name)) {
        if (!name.exact())
            return false;
        const QFileInfo entry(from + u'/' + name.name());
        const QString target = to + u'/' + name.name();
        if (entry.isSymLink()) {
            if (!QFile::link(entry.readSymLink(), target))
                return false;
        } else if (entry.isDir()) {
            if (!copyTree(entry.filePath(), target))
                return false;
        } else if (entry.isFile()) {
            if (!QFile::copy(entry.filePath(), target)
                || !QFile::setPermissions(target, entry.permissions()))
                return false;
        }
    }
    return reader.complete();
}

// Moves the folder `from` to `to`, by renaming it or else by copying it and
// removing the original. Answers true when there was nothing to move or the
// folder arrived, also when what is left of the original cannot be removed.
bool moveDir(const QString& from, const QString& to, QStringList& log)
{
    if (!QFileInfo(from).isDir())
        return true;
    const QFileInfo target(to);
    if (target.exists() || target.isSymLink()) {
        log << u"ya existe %1; no se toca %2"_s.arg(to, from);
        return false;
    }
    QDir().mkpath(target.absolutePath());
    if (QDir().rename(from, to)) {
        log << u"movida %1 → %2"_s.arg(from, to);
        return true;
    }
    // Typically another file system. A half-made copy would block every later
    // attempt (the target exists then), so a failed copy takes itself back.
    if (!copyTree(from, to)) {
        QDir(to).removeRecursively();
        log << u"no se pudo mover %1; queda como estaba"_s.arg(from);
        return false;
    }
    // The copy is whole: it is the data from now on, whatever is left of the
    // old folder. Refusing it here would start the program from defaults.
    const bool removed = QDir(from).removeRecursively();
    log << (removed ? u"copiada %1 → %2"_s : u"copiada %1 → %2; no se pudo borrar %1"_s)
               .arg(from, to);
    return true;
}

void replaceAutostartEntry(QStringList& log)
{
    const QString oldEntry = genericConfigDir() + u"/autostart/"_s + kOldAppId + u".desktop"_s;
    if (!QFileInfo::exists(oldEntry))
        return;
    QString error;
    if (!autostart::setEnabled(true, &error)) {
        log << u"autostart: no se pudo escribir el nuevo (%1)"_s.arg(error);
        return;
    }
    QFile::remove(oldEntry);
    log << u"autostart: %1 → %2"_s.arg(oldEntry, autostart::filePath());
}

} // namespace

QStringList run()
{
    QStringList log;
    const QString oldConfig = genericConfigDir() + u'/' + kOldDirName;
    const QString oldData = genericDataDir() + u'/' + kOldDirName;
    if (QFileInfo(oldConfig).isDir() || QFileInfo(oldData).isDir())
        askOldInstanceToQuit(log);

    if (moveDir(oldConfig, paths::configDir(), log)) {
        const QString oldStore = paths::configFile(kOldStoreName);
        if (QFileInfo::exists(oldStore))
            QFile::rename(oldStore, Store::defaultPath());
    }
    moveDir(oldData, paths::dataDir(), log);
    replaceAutostartEntry(log);
    return log;
}

namespace testing {
void setQuitWait(std::chrono::milliseconds wait)
{
    s_quitWait = wait;
}
} // namespace testing

} // namespace zv::migration
