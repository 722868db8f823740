#pragma once

// Real small disks for tests of copies and moves, and a way to act in the
// middle of one.
//
// A test that calls ownMountNamespace() from a static initialiser runs in a
// mount namespace of its own: what it mounts is seen by it and the programs
// it starts, and goes with it. There a tmpfs of a chosen size is a real
// second disk (a move onto it crosses file systems) and a real full disk (a
// write beyond its size fails with the system's "no space left"). Both need
// the administrator's rights, which the tests have in the build root.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

namespace zvtest {

// Enters a mount namespace of this process's own. It must run while the
// process has a single thread (a static initialiser): a namespace entered
// later holds the calling thread alone. Returns whether it worked.
bool ownMountNamespace();
// Why ownMountNamespace() failed; empty when it worked.
QString ownMountNamespaceError();

// Mounts a tmpfs of that many bytes on folder, made when missing.
bool mountTmpfs(const QString& folder, qint64 bytes, QString* error);

// A file of that many bytes that differ from block to block, made with its
// folder; true on success.
bool writeBytes(const QString& path, qint64 bytes);
// The SHA-256 of a file's contents as hexadecimal text; empty when unreadable.
QByteArray sha256Of(const QString& path);

// Holds every read of one file until the test has acted, as a slow disk or a
// user busy in the middle of a copy: the kernel asks this process before each
// read of the file (fanotify's permission events) and the reader waits for
// the answer. onRead(n) runs on the gate's own thread before the n-th read
// (counted from 1) may go on. A gate that refuses makes every read fail, as
// an unreadable file that even the administrator cannot read. Given a folder
// and Watch::OpensInside, it holds every opening of an entry of the folder,
// new files included, instead: the moment a program starts to write there.
class ReadGate
{
public:
    enum class Answer { Allow, Refuse };
    enum class Watch { Reads, OpensInside };

    ReadGate(const QString& path, std::function<void(int)> onRead, Answer answer = Answer::Allow,
             Watch watch = Watch::Reads);
    // Lets every read go on and stops watching.
    ~ReadGate();
    ReadGate(const ReadGate&) = delete;
    ReadGate& operator=(const ReadGate&) = delete;

    bool isWatching() const { return m_fanotify >= 0; }
    QString error() const { return m_error; }
    int reads() const { return m_reads.load(); }

private:
    void run();

    std::function<void(int)> m_onRead;
    Answer m_answer = Answer::Allow;
    int m_fanotify = -1;
    int m_wake = -1;
    std::atomic_int m_reads{0};
    QString m_error;
    std::thread m_thread;
};

} // namespace zvtest
