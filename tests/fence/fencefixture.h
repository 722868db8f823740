#pragma once

// Fences on the primary surface of a running controller, for the fence tests.

#include "support/app_runningcontroller.h"

#include "fence/fencebody.h"
#include "fence/fencewidget.h"

#include <QMouseEvent>
#include <QtTest>

#include <functional>

// While a drag runs its loop takes the pointer from the widgets: a pointer
// event for it goes to the window under the pointer.
inline void dragPointerEvent(QWidget* over, QEvent::Type type, const QPoint& global,
                             Qt::MouseButtons buttons)
{
    QMouseEvent event(type, over->mapFromGlobal(global), global,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(over->windowHandle(), &event);
}

struct FenceFixture
{
    RunningController run;

    // Starts the controller, and waits until the primary surface is on
    // screen so that the pointer reaches the widgets on it.
    bool start(const QStringList& files = {},
               const std::function<void(zv::Document&)>& prepare = {})
    {
        if (!run.start(files, prepare) || !QTest::qWaitForWindowExposed(surface()))
            return false;
        // The pointer enters the window once, in a corner; later moves stay
        // inside it.
        QCursor::setPos(surface()->mapToGlobal(QPoint(surface()->width() - 4, surface()->height() - 4)));
        return QTest::qWaitFor([this] { return surface()->underMouse(); }, 5000);
    }

    zv::Controller* ctl() const { return run.controller.get(); }
    zv::DesktopSurface* surface() const { return run.surface(); }
    zv::FenceWidget* widget(const QString& id) const
    {
        return surface() ? surface()->fenceWidgets().value(id) : nullptr;
    }
    const zv::Fence* fence(const QString& id) const { return std::as_const(run.doc()).fence(id); }

    // A fence at that rectangle of the primary surface, edited before it shows.
    QString add(const QRect& rect, const std::function<void(zv::Fence&)>& edit = {},
                const QString& title = QStringLiteral("F"))
    {
        const QString id = run.doc().addFence(title)->id;
        if (edit)
            edit(*run.doc().fence(id));
        ctl()->setFenceGeometry(id, surface()->screenName(), rect);
        return id;
    }

    void settings(const std::function<void(zv::Settings&)>& edit) { ctl()->changeSettings(edit); }

    // Puts the pointer at p in w and waits until the widget there, and no
    // child of it, knows that the pointer is over it.
    static bool hover(QWidget* w, const QPoint& p)
    {
        QWidget* under = w->childAt(p);
        if (!under)
            under = w;
        QCursor::setPos(w->mapToGlobal(p));
        return QTest::qWaitFor([under] {
            if (!under->underMouse())
                return false;
            const QList<QWidget*> children = under->findChildren<QWidget*>();
            return std::none_of(children.cbegin(), children.cend(),
                                [](const QWidget* c) { return c->underMouse(); });
        }, 5000);
    }
};
