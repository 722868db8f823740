#pragma once

// Whether GNOME Shell runs the session's windows. Only there does the
// product's own GNOME Shell extension start and place the program; every
// other compositor is one the program places its surfaces on itself.
//
// No name in XDG_CURRENT_DESKTOP tells: Budgie, GNOME Flashback and Phosh
// list GNOME beside their own name. The session itself does: GNOME Shell
// owns its name on the session bus, and a Wayland compositor that offers the
// layer-shell protocol (labwc under today's Budgie, sway, KWin, Wayfire) is
// never GNOME Shell, whatever else owns that name there.
namespace zv::gnomeshell {

// The question every part of the program asks, with one answer: the choice
// of backend, a start or an import handed to the extension, and the login
// item's start. (The reason shown beside the start with the session asks for
// the extension's service, which GNOME Shell alone runs.)
bool runs();

// On Wayland: whether the compositor offers the layer-shell protocol, asked
// once per process. False off Wayland.
bool waylandOffersLayerShell();

} // namespace zv::gnomeshell
