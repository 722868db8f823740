#pragma once

// Configurations shared by the benchmarks, written where the program reads
// them, and waiting on the event loop for what a benchmark measures.

#include "model/model.h"
#include "model/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <functional>

namespace zvbench {

// A configuration that starts with no first-run questions, no shortcut to
// register, no snapshots and no autostart entry, so that a start measures the
// desktop alone.
inline zv::Document quietDocument()
{
    zv::Document doc;
    doc.settings.firstRunDone = true;
    doc.settings.peekShortcut.clear();
    doc.settings.autoSnapshots = false;
    doc.settings.autostart = false;
    return doc;
}

inline void writeDocument(const zv::Document& doc)
{
    QDir().mkpath(QFileInfo(zv::Store::defaultPath()).absolutePath());
    QFile file(zv::Store::defaultPath());
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(doc.toJson()).toJson());
}

// Runs the event loop until the condition holds; false after timeoutMs.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return true;
}

} // namespace zvbench
