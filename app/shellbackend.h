#pragma once

#include <QString>

#include <memory>

class QRegion;
class QScreen;
class QWidget;
class QWindow;

namespace zv {

// What turns an ordinary top-level widget into a desktop surface depends on the
// display server; each backend knows one way. The Controller owns the one
// backend of the session and calls it for every surface.
class ShellBackend
{
public:
    virtual ~ShellBackend();

    virtual QString name() const = 0;
    // Turn the widget into that screen's desktop surface; called before each show().
    virtual void prepare(QWidget* surface, QScreen* screen) = 0;
    // Called after each show().
    virtual void afterShow(QWidget* surface, QScreen* screen);
    // Follow a change of the screen's available area.
    virtual void place(QWidget* surface, QScreen* screen);
    // True when the compositor sizes and places the surface itself.
    virtual bool compositorSizesSurface() const = 0;
    // When false the surface paints an opaque background instead.
    virtual bool supportsTranslucency() const;
    // Bring this surface above all windows, or put it back.
    virtual void setPeek(QWidget* surface, bool on) = 0;
    // Where the surface takes pointer input; an empty region means everywhere.
    // Drawing is never clipped by it.
    virtual void setInputRegion(QWindow* window, const QRegion& region);
    // Blur what lies behind these parts of the surface; off clears it.
    virtual void setBlurBehind(QWindow* window, bool on, const QRegion& region);

    // The backend that fits this session, or null with a ready-to-show reason.
    static std::unique_ptr<ShellBackend> create(QString* error);
    // A Wayland compositor that offers neither layer-shell nor is GNOME Shell:
    // no backend places a surface below its windows (the test window aside).
    static bool compositorUnsupported();
    static QString unsupportedCompositorText();
};

// An ordinary framed window, for tests and for trying the program out on any
// display server.
class WindowBackend : public ShellBackend
{
public:
    QString name() const override;
    void prepare(QWidget* surface, QScreen* screen) override;
    bool compositorSizesSurface() const override;
    void setPeek(QWidget* surface, bool on) override;
};

} // namespace zv
