// Keeps the program's desktop surfaces in place: one window per monitor,
// covering its work area at the desktop layer, on every workspace and out of
// the window list, Alt+Tab and the overview; during peek above every window.

import Clutter from 'gi://Clutter';
import GObject from 'gi://GObject';
import Meta from 'gi://Meta';

import * as Main from 'resource:///org/gnome/shell/ui/main.js';

// The program titles each surface window with this prefix and the name of its
// screen. Qt names a Wayland screen after the output's name, which the shell
// gives as the monitor's connector ("DP-1", "eDP-1", "Meta-0"), so the name
// after the prefix is looked up among the connectors.
const TITLE_PREFIX = 'quenmark-zlv-desktop:';
const QT_TITLE_SEPARATOR = ' \u2014 ';

// A title alone can be copied by any client: only windows of the client the
// launcher started are ever touched.
export class SurfacePlacer {
    constructor(launcher) {
        this._launcher = launcher;
        this._peek = false;
        // Every window of the program's client that is watched, with its
        // signal ids; the surfaces among them, with the connector they name.
        this._watched = new Map();
        this._surfaces = new Map();
        // The window that had the keyboard before peek, to get it back after.
        this._focusBefore = null;
        this._focusBeforeId = 0;
        this._monitorManager = global.backend.get_monitor_manager();
        // Mutter keeps a desktop window in the desktop layer whatever is asked
        // of it, and a Wayland window's type is set once. For peek the
        // surfaces' actors move into this group above the windows' group, as
        // the shell's own effects move window actors; input follows what is
        // drawn on top. It shows only while the windows do, so the overview
        // and the lock screen still cover it.
        this._peekGroup = new Clutter.Actor({name: 'zelvane-peek'});
        Main.layoutManager.uiGroup.insert_child_above(this._peekGroup, global.window_group);
        this._peekGroupShown = global.window_group.bind_property('visible', this._peekGroup,
            'visible', GObject.BindingFlags.SYNC_CREATE);

        this._displaySignals = [
            global.display.connect('window-created', (display, window) => this._watch(window)),
            global.display.connect('workareas-changed', () => this._placeAll()),
        ];
        this._layoutSignal = Main.layoutManager.connect('monitors-changed',
            () => this._placeAll());
        // A program started afresh begins out of peek.
        this._launcherSignal = launcher.connect('started', () => this.setPeek(false));
        for (const actor of global.get_window_actors())
            this._watch(actor.meta_window);
    }

    destroy() {
        for (const id of this._displaySignals)
            global.display.disconnect(id);
        Main.layoutManager.disconnect(this._layoutSignal);
        this._launcher.disconnect(this._launcherSignal);
        for (const [window, ids] of this._watched) {
            for (const id of ids)
                window.disconnect(id);
        }
        this._watched.clear();
        this.setPeek(false);
        this._forgetFocus();
        this._surfaces.clear();
        this._peekGroupShown.unbind();
        this._peekGroup.destroy();
    }

    get peek() {
        return this._peek;
    }

    // Whether the window is one of the program's, as the launcher said when
    // the window came.
    isProgramWindow(window) {
        return this._watched.has(window);
    }

    isSurface(window) {
        return this._surfaces.has(window);
    }

    setPeek(on) {
        if (on === this._peek)
            return;
        this._peek = on;
        if (on) {
            for (const window of this._watched.keys()) {
                if (this._surfaces.has(window.find_root_ancestor()))
                    this._lift(window);
            }
            this._focusSurface();
        } else {
            this._lowerAll();
            this._giveFocusBack();
        }
    }

    // Whether the window's actor is drawn above the windows for peek.
    isLifted(window) {
        const parent = window.get_compositor_private()?.get_parent();
        return Boolean(parent) && parent === this._peekGroup;
    }

    _watch(window) {
        if (this._watched.has(window) || !this._launcher.owns(window))
            return;
        this._watched.set(window, [
            window.connect('notify::title', () => this._classify(window)),
            // Mutter places a new window when it is first shown, after
            // window-created: place it again over that.
            window.connect('shown', () => {
                this._liftDuringPeek(window);
                this._place(window);
            }),
            window.connect('unmanaged', () => this._forget(window)),
        ]);
        this._classify(window);
        this._liftDuringPeek(window);
    }

    _forget(window) {
        for (const id of this._watched.get(window) ?? [])
            window.disconnect(id);
        this._watched.delete(window);
        this._surfaces.delete(window);
    }

    // Every other window of the program (settings, search, help, dialogs, the
    // wizard) stays an ordinary window.
    _classify(window) {
        const title = window.get_title() ?? '';
        if (this._surfaces.has(window) || !title.startsWith(TITLE_PREFIX))
            return;
        // Qt appends the application's display name after an em dash to every
        // title it hands to the compositor; a connector holds no such dash.
        this._surfaces.set(window, title.slice(TITLE_PREFIX.length).split(QT_TITLE_SEPARATOR)[0]);
        this._launcher.hideFromWindowList(window);
        // A window's type is set once; the surfaces of a program kept while
        // the extension was turned off and on again have theirs.
        if (window.get_window_type() !== Meta.WindowType.DESKTOP)
            this._launcher.makeDesktop(window);
        window.stick();
        this._place(window);
    }

    // What the program opens while its surfaces are lifted (a fence's menu,
    // a dialog from it, a message) comes up with them, or it would open
    // hidden behind them.
    _liftDuringPeek(window) {
        if (this._peek)
            this._lift(window);
    }

    _lift(window) {
        const actor = window.get_compositor_private();
        // An actor the shell holds elsewhere for an effect is left alone.
        if (!actor || actor.get_parent() !== global.window_group)
            return;
        global.window_group.remove_child(actor);
        this._peekGroup.add_child(actor);
    }

    // Every actor in the peek group goes back, also one whose window went
    // while the shell still shows it closing.
    _lowerAll() {
        const actors = global.get_window_actors();
        for (const actor of this._peekGroup.get_children())
            this._lower(actor, actors);
    }

    // An actor goes back where the shell's stack puts its window: below the
    // first window above it that is still in the windows' group.
    _lower(actor, actors) {
        this._peekGroup.remove_child(actor);
        const index = actors.indexOf(actor);
        const above = index < 0 ? undefined : actors.slice(index + 1).find(other =>
            other.get_parent() === global.window_group);
        if (above)
            global.window_group.insert_child_below(actor, above);
        else
            global.window_group.add_child(actor);
    }

    // Escape on a surface ends peek, as a click on its empty place does: the
    // surface of the monitor under the pointer takes the keyboard, and the
    // window that had it gets it back afterwards, unless it was closed.
    _focusSurface() {
        const focused = global.display.focus_window;
        if (focused && !this._surfaces.has(focused)) {
            this._forgetFocus();
            this._focusBefore = focused;
            this._focusBeforeId = focused.connect('unmanaged', () => this._forgetFocus());
        }
        const monitor = global.display.get_current_monitor();
        const surfaces = [...this._surfaces.keys()];
        const surface = surfaces.find(window => window.get_monitor() === monitor) ?? surfaces[0];
        surface?.activate(global.get_current_time());
    }

    _giveFocusBack() {
        const window = this._focusBefore;
        this._forgetFocus();
        window?.activate(global.get_current_time());
    }

    _forgetFocus() {
        if (this._focusBefore)
            this._focusBefore.disconnect(this._focusBeforeId);
        this._focusBefore = null;
        this._focusBeforeId = 0;
    }

    _placeAll() {
        for (const window of this._surfaces.keys())
            this._place(window);
    }

    _place(window) {
        const connector = this._surfaces.get(window);
        if (connector === undefined)
            return;
        // A monitor the shell does not know (yet, or any more) leaves the
        // surface where it is until the monitors change again.
        const index = this._monitorManager.get_monitor_for_connector(connector);
        if (index < 0 || index >= global.display.get_n_monitors())
            return;
        const area = Main.layoutManager.getWorkAreaForMonitor(index);
        const frame = window.get_frame_rect();
        if (frame.x === area.x && frame.y === area.y &&
            frame.width === area.width && frame.height === area.height)
            return;
        window.move_resize_frame(false, area.x, area.y, area.width, area.height);
    }
}
