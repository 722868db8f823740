#pragma once

// Stand-ins for what a surface tells the window system and learns from the
// desktop: a test window backend that records the blur and input regions it
// is handed, and a desktop with its own widgets and a menu of its own.

#include "app/shellbackend.h"
#include "desktop/nativedesktop.h"

#include <QList>
#include <QRect>
#include <QRegion>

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
    explicit RecordingBackend(Record* record) : m_record(record) {}

    void setInputRegion(QWindow*, const QRegion& region) override { m_record->input.append(region); }
    void setBlurBehind(QWindow*, bool on, const QRegion& region) override
    {
        m_record->blur.append({on, region});
    }

private:
    Record* m_record;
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
