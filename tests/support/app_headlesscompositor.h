#pragma once

// A headless Wayland compositor of one test alone, in the harness's private
// runtime folder, started before the application object: labwc, the
// compositor of today's Budgie (wlroots, layer-shell), or weston, which
// offers no layer-shell. Stopped with the object. Unlike HeadlessSway it
// leaves this process's WAYLAND_DISPLAY alone: display() names its socket.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace zvtest {

class HeadlessCompositor
{
public:
    enum class Kind { Labwc, Weston };

    explicit HeadlessCompositor(Kind kind)
        : m_kind(kind)
    {
    }
    ~HeadlessCompositor();
    HeadlessCompositor(const HeadlessCompositor&) = delete;
    HeadlessCompositor& operator=(const HeadlessCompositor&) = delete;

    // Plain C and POSIX only: no Qt application object may exist yet. One
    // output: weston's of 1280x800, labwc's of wlroots' headless default,
    // 1280x720.
    bool start();
    QByteArray display() const { return m_display; }
    QByteArray whyNot() const { return m_whyNot; }

    // What the compositor shows, through its screencopy (labwc alone).
    bool screenshot(const QString& path, QString* error) const;

private:
    QByteArray runtimeFile(const char* name) const;
    bool startLabwc();
    bool startWeston();
    bool waitForSocket(const QByteArray& runtime);

    Kind m_kind;
    pid_t m_pid = -1;
    QByteArray m_display;
    QByteArray m_whyNot;
};

} // namespace zvtest
