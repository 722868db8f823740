#pragma once

// What the view tests share: stand-ins for what a surface tells the window
// system and learns from the desktop (a test window backend that records the
// blur and input regions it is handed, opaque when asked; a desktop with its
// own widgets and menu), pointer events sent straight to a widget, a closer
// of the menus that open, and colour comparison with a tolerance.

#include "app/shellbackend.h"
#include "desktop/nativedesktop.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QMenu>
#include <QMouseEvent>
#include <QRect>
#include <QRegion>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

struct BlurCall
{
    bool on = false;
    QRegion region;
};

class RecordingBackend : public zv::WindowBackend
{
public:
    // Owned by the test, which outlives the controller that owns the backend.
    struct Record
    {
        QList<BlurCall> blur;
        QList<QRegion> input;
    };
    // Without a record nothing is kept; an opaque backend paints as without a
    // compositor.
    explicit RecordingBackend(Record* record = nullptr, bool translucent = true)
        : m_record(record), m_translucent(translucent)
    {
    }

    bool supportsTranslucency() const override { return m_translucent; }
    void setInputRegion(QWindow*, const QRegion& region) override
    {
        if (m_record)
            m_record->input.append(region);
    }
    void setBlurBehind(QWindow*, bool on, const QRegion& region) override
    {
        if (m_record)
            m_record->blur.append({on, region});
    }

private:
    Record* m_record;
    bool m_translucent;
};

class WidgetDesktop : public zv::NativeDesktop
{
public:
    explicit WidgetDesktop(QList<QRect> widgets) : m_widgets(std::move(widgets)) {}
    QString id() const override { return QStringLiteral("prueba"); }
    QString displayName() const override { return QStringLiteral("Prueba"); }
    int state() const override { return 0; }
    QList<QRect> desktopWidgets() const override { return m_widgets; }
    bool hasNativeMenu() const override { return true; }

private:
    QList<QRect> m_widgets;
};

// A mouse event straight to the widget, with the buttons held during it.
inline void send(QWidget* w, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
                 Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = {})
{
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, mods);
    QCoreApplication::sendEvent(w, &event);
}

// Closes every menu that opens, keeping the entries of each.
class MenuCloser : public QObject
{
public:
    MenuCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                QStringList texts;
                for (QAction* action : menu->actions())
                    texts.append(action->text());
                shown.append(texts);
                menu->close();
            }
        });
        m_timer.start(10);
    }
    QList<QStringList> shown;

private:
    QTimer m_timer;
};

inline bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance
           && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

inline QString hex(const QColor& c)
{
    return c.name(QColor::HexArgb);
}
