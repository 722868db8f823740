#pragma once

#include "app/shellbackend.h"

namespace zv {

// On GNOME Shell under Wayland the product's own Shell extension starts the
// program and places every window whose title carries the surface prefix; the
// program only names its windows and asks for peek over D-Bus.
class GnomeBackend : public ShellBackend
{
public:
    QString name() const override;
    void prepare(QWidget* surface, QScreen* screen) override;
    bool compositorSizesSurface() const override;
    void setPeek(QWidget* surface, bool on) override;

    // Whether the extension started this process: it marks its child's
    // environment. ShellBackend::create takes the mark off once it has chosen.
    static bool startedByExtension();
    // GNOME Shell on Wayland, and the extension did not start this process:
    // start-up hands the launch over to the extension.
    static bool shouldDelegateToExtension();
    // Blocks for at most kCallTimeoutMs; true when the extension answered.
    static bool askExtensionToLaunch();

    // Whether GNOME Shell's settings have the user's extension on: it starts
    // the program once the shell has enabled it, a moment into the session.
    static bool extensionEnabledInSettings();
    // The extension's bus name (also its interface name) and object path.
    static QString extensionService();
    static QString extensionPath();
    // The identifier under which the user enables the extension.
    static QString extensionUuid();
    // Each surface window's title starts with this, followed by the screen name.
    static QString surfaceTitlePrefix();

    static constexpr int kCallTimeoutMs = 3000;
};

} // namespace zv
