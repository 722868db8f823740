#pragma once

// A drag as another program starts it, on a real X server: a small window of
// its own holds the data, and the X server's own pointer (driven by xdotool)
// presses on it, moves along a path of screen points over this program's
// windows and lets go at the end. Every step reaches the program as the
// toolkit delivers real pointer input. Header only: it stands on Qt alone.

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <utility>

namespace zvtest {

struct DragStep
{
    QPoint global;
    // Runs once the pointer is there, inside the drag loop: to wait for what
    // the step should bring about.
    std::function<void()> then = {};
};

inline bool xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

inline bool pointerTo(const QPoint& global)
{
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                    QString::number(global.y())});
}

// Shown in a corner of the screen, out of the way of the path.
class DragSource : public QWidget
{
public:
    DragSource()
    {
        setWindowTitle(QStringLiteral("origen"));
        resize(60, 60);
    }

    // Drags data (taken over) from here along the steps and lets go at the
    // last one; returns what the drop reported back.
    Qt::DropAction dragAlong(QMimeData* data, const QList<DragStep>& steps)
    {
        m_data = data;
        m_steps = steps;
        m_finished = false;
        m_result = Qt::IgnoreAction;
        const QPoint start = mapToGlobal(rect().center());
        if (!pointerTo(start) || !xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}))
            return Qt::IgnoreAction;
        // The move that starts the drag; the drag loop takes over from here.
        pointerTo(start + QPoint(0, -20));
        if (!QTest::qWaitFor([this] { return m_finished; }, 60000))
            return Qt::IgnoreAction;
        return m_result;
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton) || !m_data)
            return;
        auto* drag = new QDrag(this);
        drag->setMimeData(std::exchange(m_data, nullptr));
        QTimer::singleShot(0, this, [steps = m_steps] {
            for (const DragStep& step : steps) {
                pointerTo(step.global);
                QTest::qWait(50);
                if (step.then)
                    step.then();
            }
            xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        });
        m_result = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::MoveAction);
        m_finished = true;
    }

private:
    QMimeData* m_data = nullptr;
    QList<DragStep> m_steps;
    bool m_finished = false;
    Qt::DropAction m_result = Qt::IgnoreAction;
};

} // namespace zvtest
