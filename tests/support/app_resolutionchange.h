#pragma once

// One monitor of a running controller changes to a smaller resolution and
// back, with fences and icons against its right and bottom edges: in the
// smaller layout every fence meets the screen and every icon lies in the grid,
// and on the way back the layout is there exactly as it was. The same on every
// display server; setMode changes the monitor's mode the server's way.

#include "support/app_runningcontroller.h"

#include <QtTest>

#include <functional>

namespace zvtest {

// Fences and icons against the right and bottom edges of a screen of that size
// with a grid of that many cells, clear of each other.
inline zv::Layout edgeLayout(const QString& screen, const QSize& size, const QSize& grid,
                             const QStringList& fenceIds)
{
    const int w = size.width();
    const int h = size.height();
    zv::Layout layout;
    layout.fences.insert(fenceIds.at(0), {screen, QRect(w - 240, h / 2 - 100, 220, 200)});
    layout.fences.insert(fenceIds.at(1), {screen, QRect(w / 2 - 130, h - 190, 260, 180)});
    layout.icons.insert(QStringLiteral("a.txt"), {screen, grid.width() - 1, 0});
    layout.icons.insert(QStringLiteral("b.txt"), {screen, grid.width() - 1, grid.height() - 1});
    layout.icons.insert(QStringLiteral("c.txt"), {screen, 0, grid.height() - 1});
    return layout;
}

// The entries of after that differ from before, for a failure message.
inline QByteArray layoutChanges(const zv::Layout& before, const zv::Layout& after)
{
    QStringList changes;
    for (auto it = before.fences.cbegin(); it != before.fences.cend(); ++it) {
        const zv::FenceGeometry now = after.fences.value(it.key());
        if (now != *it) {
            const QRect& r = now.rect;
            changes << QStringLiteral("fence %1 now %2 %3,%4 %5x%6")
                           .arg(it.key(), now.screen)
                           .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
    }
    for (auto it = before.icons.cbegin(); it != before.icons.cend(); ++it) {
        const zv::IconCell now = after.icons.value(it.key());
        if (now != *it)
            changes << QStringLiteral("icon %1 now %2 (%3,%4)").arg(it.key(), now.screen)
                           .arg(now.col).arg(now.row);
    }
    if (after.fences.size() != before.fences.size() || after.icons.size() != before.icons.size())
        changes << QStringLiteral("entries added");
    return changes.join(QStringLiteral("; ")).toUtf8();
}

inline QStringList edgeLayoutFiles()
{
    return {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")};
}

// running was started with edgeLayoutFiles() on the desktop.
inline void changeResolutionAndBack(RunningController& running, const QString& screenName,
                                    const QSize& smaller,
                                    const std::function<bool(const QSize&)>& setMode)
{
    zv::Controller* controller = running.controller.get();
    zv::DesktopSurface* surface = controller->surfaceFor(screenName);
    QVERIFY(surface);
    const QSize original = surface->screen()->geometry().size();
    QTRY_COMPARE(surface->size(), original);
    const QStringList fences = {running.doc().addFence(QStringLiteral("Derecha"))->id,
                                running.doc().addFence(QStringLiteral("Abajo"))->id};
    const QString signature = controller->screenSignature();
    const zv::Layout before = edgeLayout(screenName, original, surface->gridSize(), fences);
    running.doc().layouts[signature] = before;
    controller->commit(true);
    QVERIFY2(running.doc().layouts.value(signature) == before,
             layoutChanges(before, running.doc().layouts.value(signature)).constData());

    QVERIFY(setMode(smaller));
    QTRY_COMPARE(surface->size(), smaller);
    QTRY_VERIFY(!controller->screensChanging());
    const QString smallSignature = controller->screenSignature();
    QVERIFY(smallSignature != signature);
    const zv::Layout small = running.doc().layouts.value(smallSignature);
    QCOMPARE(small.fences.size(), 2);
    for (auto it = small.fences.cbegin(); it != small.fences.cend(); ++it) {
        QCOMPARE(it->screen, screenName);
        QVERIFY2(it->rect.intersects(surface->rect()), qPrintable(it.key()));
    }
    const QSize grid = surface->gridSize();
    for (auto it = small.icons.cbegin(); it != small.icons.cend(); ++it) {
        QCOMPARE(it->screen, screenName);
        QVERIFY2(it->col < grid.width() && it->row < grid.height(), qPrintable(it.key()));
    }

    QVERIFY(setMode(original));
    QTRY_COMPARE(surface->size(), original);
    QTRY_VERIFY(!controller->screensChanging());
    QCOMPARE(controller->screenSignature(), signature);
    QVERIFY2(running.doc().layouts.value(signature) == before,
             layoutChanges(before, running.doc().layouts.value(signature)).constData());
    QVERIFY2(running.doc().layouts.value(smallSignature) == small,
             layoutChanges(small, running.doc().layouts.value(smallSignature)).constData());
}

} // namespace zvtest
