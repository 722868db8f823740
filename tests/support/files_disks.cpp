/*
 * Gives a test process private mounts, small tmpfs disks, patterned files with checksums, and a
 * gate that stalls file access through fanotify. The namespace has to come before the mounts, or
 * they would land in the mount table the process started with. The gate's constructor opens its
 * descriptors and then starts a thread that polls them, calls the test back and answers the
 * kernel; the destructor wakes that thread through an eventfd and joins it.
 */
#include "support/files_disks.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <sys/mount.h>
#include <unistd.h>

namespace zvtest {

namespace {

// Reads errno, so it must run before another system call can change it.
QString systemText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A local static is built on first use, so a static initialiser in another source file can already
// write to it.
QString& namespaceError()
{
    static QString error = QStringLiteral("ownMountNamespace() was not called");
    return error;
}

// The kernel keeps one folder per thread here. An unreadable /proc gives 0, which
// ownMountNamespace() refuses too.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

bool ownMountNamespace()
{
    QString& error = namespaceError();
    if (threadCount() != 1) {
        error = QStringLiteral("the process already runs several threads");
        return false;
    }
    if (::unshare(CLONE_NEWNS) != 0) {
        error = QStringLiteral("unshare: %1").arg(systemText());
        return false;
    }
    // Mounts made here must not reach the namespace this one came from. A
    // root that is no mount point of its own (a chroot on a plain folder)
    // refuses; the build root's own namespace keeps its mounts private.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 && errno != EINVAL) {
        error = QStringLiteral("mount --make-rprivate /: %1").arg(systemText());
        return false;
    }
    error.clear();
    return true;
}

QString ownMountNamespaceError()
{
    return namespaceError();
}

bool mountTmpfs(const QString& folder, qint64 bytes, QString* error)
{
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot make %1").arg(folder);
        return false;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("zv-test", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0) {
        *error = QStringLiteral("mount tmpfs on %1: %2").arg(folder, systemText());
        return false;
    }
    return true;
}

bool writeBytes(const QString& path, qint64 bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray block(4096, Qt::Uninitialized);
    for (qint64 written = 0; written < bytes; written += block.size()) {
        // Every block differs, so that a block lost or repeated shows.
        for (qsizetype i = 0; i < block.size(); ++i)
            block[i] = char((written / block.size() * 31 + i * 7) & 0xff);
        // Cuts the last block to fit: of 5000 bytes, the second pass writes 904.
        const qint64 size = qMin<qint64>(block.size(), bytes - written);
        if (file.write(block.constData(), size) != size)
            return false;
    }
    // QFile may still hold the last bytes in its own buffer, so a full disk can show up only here.
    return file.flush();
}

QByteArray sha256Of(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}

ReadGate::ReadGate(const QString& path, std::function<void(int)> onRead, Answer answer, Watch watch)
    : m_onRead(std::move(onRead)), m_answer(answer)
{
    const auto fail = [this](const char* what) {
        // The text is made before the close below, which could change errno.
        m_error = QStringLiteral("%1: %2").arg(QLatin1String(what), systemText());
        if (m_fanotify >= 0)
            ::close(m_fanotify);
        m_fanotify = -1;
    };
    // Permission events need a content class group. Non-blocking reads keep run() from getting
    // stuck when no event is left, out of reach of m_wake.
    m_fanotify = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC | FAN_NONBLOCK, O_RDONLY | O_LARGEFILE);
    if (m_fanotify < 0) {
        fail("fanotify_init");
        return;
    }
    const QByteArray native = QFile::encodeName(path);
    const uint64_t events = watch == Watch::Reads ? FAN_ACCESS_PERM : FAN_OPEN_PERM | FAN_EVENT_ON_CHILD;
    if (::fanotify_mark(m_fanotify, FAN_MARK_ADD, events, AT_FDCWD, native.constData()) != 0) {
        fail("fanotify_mark");
        return;
    }
    m_wake = ::eventfd(0, EFD_CLOEXEC);
    if (m_wake < 0) {
        fail("eventfd");
        return;
    }
    // Started last, so that run() finds both descriptors open; after a failed step there is no
    // thread to join.
    m_thread = std::thread([this] { run(); });
}

ReadGate::~ReadGate()
{
    if (m_thread.joinable()) {
        const quint64 one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
        m_thread.join();
    }
    // Closing the group lets every read that still waits go on.
    if (m_fanotify >= 0)
        ::close(m_fanotify);
    if (m_wake >= 0)
        ::close(m_wake);
}

void ReadGate::run()
{
    alignas(fanotify_event_metadata) char buffer[4096];
    for (;;) {
        pollfd fds[2] = {{m_fanotify, POLLIN, 0}, {m_wake, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Looked at before the events, so a stop is not held up by reads still waiting.
        if (fds[1].revents)
            return;
        const ssize_t got = ::read(m_fanotify, buffer, sizeof buffer);
        if (got <= 0)
            continue;
        auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer);
        for (ssize_t left = got; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
            if (event->mask & (FAN_ACCESS_PERM | FAN_OPEN_PERM)) {
                // The reader stays blocked during this call. The callback must not trigger a
                // watched access itself: this thread is the one that would have to answer it.
                m_onRead(++m_reads);
                // The kernel matches the answer to its event by this descriptor, so it is closed
                // only after the write.
                const fanotify_response response{event->fd,
                                                 __u32(m_answer == Answer::Allow ? FAN_ALLOW : FAN_DENY)};
                [[maybe_unused]] const ssize_t answered = ::write(m_fanotify, &response, sizeof response);
            }
            // Each event brings an open descriptor that this process owns; a negative one stands
            // for no file.
            if (event->fd >= 0)
                ::close(event->fd);
        }
    }
}

} // namespace zvtest
