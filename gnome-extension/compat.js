// What differs between the Mutter releases the extension runs on, in one
// place. Each choice follows what the running Mutter has, not its version
// number: Mutter 48 starts a Wayland client in two steps and sets its
// windows' type and place in the window lists through the client; Mutter 50
// starts it in one step and sets both on the window itself, and has no X11
// session at all.

import Meta from 'gi://Meta';

const clientSpawnsInOneStep = typeof Meta.WaylandClient.new_subprocess === 'function';
const windowSetsItsType = typeof Meta.Window.prototype.set_type === 'function';
const windowSetsItsListing = typeof Meta.Window.prototype.hide_from_window_list === 'function';

// Whether the shell is a Wayland compositor, so that the program can be
// started as a client the shell knows from every other.
export function isWaylandCompositor() {
    const context = global.context;
    if (typeof context.get_compositor_type !== 'function')
        return true;
    return context.get_compositor_type() === Meta.CompositorType.WAYLAND;
}

// Starts argv as a Wayland client of the shell; throws when it cannot.
export function spawnWaylandClient(launcher, argv) {
    if (clientSpawnsInOneStep) {
        const client = Meta.WaylandClient.new_subprocess(global.context, launcher, argv);
        return {client, subprocess: client.get_subprocess()};
    }
    const client = Meta.WaylandClient.new(global.context, launcher);
    return {client, subprocess: client.spawnv(global.display, argv)};
}

export function makeDesktop(client, window) {
    if (windowSetsItsType)
        window.set_type(Meta.WindowType.DESKTOP);
    else
        client.make_desktop(window);
}

export function hideFromWindowList(client, window) {
    if (windowSetsItsListing)
        window.hide_from_window_list();
    else
        client.hide_from_window_list(window);
}
