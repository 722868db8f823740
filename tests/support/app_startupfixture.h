#pragma once

// What the tests of the program's start share: the saved configuration and an
// export, the environment of the GNOME Shell extension's child, the owner of
// the single-instance name, a running program played by the test, and a
// watch for a read of a file.

#include "app/singleinstance.h"
#include "model/configfile.h"
#include "model/store.h"
#include "support/app_fakeshellextension.h"
#include "support/app_launch.h"
#include "support/app_quietconfig.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <optional>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace zvtest {

using zv::Document;
using zv::SingleInstance;
using zv::Store;

inline std::optional<Document> savedDocument()
{
    QFile file(Store::defaultPath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll());
    if (!json.isObject())
        return std::nullopt;
    QString error;
    return Document::fromJson(json.object(), &error);
}

// An exported configuration told apart from the saved one by its icon size
// (72); empty when it could not be written.
inline QString writeExport(const QTemporaryDir& dir)
{
    Document doc = quietDocument();
    doc.settings.iconSize = 72;
    const QString path = dir.filePath(QStringLiteral("export.json"));
    QString error;
    if (!zv::configfile::write(doc, path, &error)) {
        qWarning("%s", qPrintable(error));
        return {};
    }
    return path;
}

// The program as the GNOME Shell extension starts it, in the test window.
inline QProcessEnvironment extensionChildEnvironment()
{
    QProcessEnvironment environment = windowEnvironment();
    environment.insert(QStringLiteral("ZELVANE_GNOME_SHELL"), QStringLiteral("1"));
    return environment;
}

// The process owning the single-instance name, 0 when none.
inline qint64 namesOwner()
{
    return ownerPid(SingleInstance::serviceName());
}

// A running program, played by this test: it holds the name, counts the
// starts forwarded to it, and lets the name go when told.
class NameHolder
{
public:
    NameHolder()
        : m_held(m_instance.registerPrimary())
    {
    }
    ~NameHolder() { release(); }

    bool held() const { return m_held; }
    int forwarded() const { return int(m_forwarded.count()); }

    void release()
    {
        if (!m_held)
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.interface()->unregisterService(SingleInstance::serviceName());
        bus.unregisterObject(SingleInstance::kPath);
        m_held = false;
    }

private:
    SingleInstance m_instance;
    QSignalSpy m_forwarded{&m_instance, &SingleInstance::showSettingsRequested};
    bool m_held;
};

// Tells when some process has read a file and closed it again: inotify's
// close of a file opened for reading only. Watched from before the process
// starts, so that no read slips by.
class FileReadWatch
{
public:
    explicit FileReadWatch(const QString& path)
        : m_fd(inotify_init1(IN_CLOEXEC))
    {
        if (m_fd >= 0 && inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_CLOSE_NOWRITE) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~FileReadWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileReadWatch(const FileReadWatch&) = delete;
    FileReadWatch& operator=(const FileReadWatch&) = delete;

    bool isWatching() const { return m_fd >= 0; }

    // Blocks the test, not the process it waits for, which runs on.
    bool waitForRead(int timeoutMs)
    {
        pollfd ready{m_fd, POLLIN, 0};
        if (::poll(&ready, 1, timeoutMs) != 1)
            return false;
        char events[4096];
        return ::read(m_fd, events, sizeof events) > 0;
    }

private:
    int m_fd;
};

// What a start may find in the session: the extension's service, and a
// program that holds the name (played by this test).
struct SessionAround
{
    SessionAround(bool withExtension, bool withProgram)
    {
        if (withExtension)
            extension.emplace();
        if (withProgram)
            program.emplace();
    }
    bool ready() const { return (!extension || extension->isRunning()) && (!program || program->held()); }

    std::optional<FakeShellExtension> extension;
    std::optional<NameHolder> program;
};

} // namespace zvtest
