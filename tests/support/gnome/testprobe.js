// What the shell itself knows about the program's windows, for the tests that
// run the extension in a headless shell. The tests copy it into the installed
// extension's folder before the shell starts; the extension loads it only when
// it finds it there.

import Clutter from 'gi://Clutter';
import Gio from 'gi://Gio';
import GLib from 'gi://GLib';
import Meta from 'gi://Meta';
import Shell from 'gi://Shell';

import * as Main from 'resource:///org/gnome/shell/ui/main.js';

const OBJECT_PATH = '/Shell/Test';
const INTERFACE = `<node>
  <interface name="net.quenmark.zlv.Shell.Test">
    <method name="Describe">
      <arg name="state" type="s" direction="out"/>
    </method>
    <method name="ShowDesktop"/>
    <method name="Lock">
      <arg name="on" type="b" direction="in"/>
    </method>
    <method name="Click">
      <arg name="x" type="i" direction="in"/>
      <arg name="y" type="i" direction="in"/>
      <arg name="button" type="u" direction="in"/>
    </method>
    <method name="Key">
      <arg name="keyval" type="u" direction="in"/>
    </method>
    <method name="Screenshot">
      <arg name="path" type="s" direction="in"/>
    </method>
  </interface>
</node>`;

// Each enable of the extension makes a probe of its own: the tests tell by
// its number that the shell turned the extension off and on again.
let probesMade = 0;

// Window actors in the order they are drawn, lowest first: what the user sees
// on top, whichever group an actor sits in.
function windowActorsInPaintOrder(actor, found = []) {
    for (const child of actor.get_children()) {
        // A window that goes may leave its actor for the shell's closing
        // effect.
        if (child instanceof Meta.WindowActor && child.meta_window.get_compositor_private() === child)
            found.push(child);
        else
            windowActorsInPaintOrder(child, found);
    }
    return found;
}

function rectangle(rect) {
    return {x: rect.x, y: rect.y, width: rect.width, height: rect.height};
}

export class TestProbe {
    constructor(launcher, placer) {
        this._launcher = launcher;
        this._placer = placer;
        this._number = ++probesMade;
        this._object = Gio.DBusExportedObject.wrapJSObject(INTERFACE, this);
        this._object.export(Gio.DBus.session, OBJECT_PATH);
        // A headless shell has no pointer: clients bind one when the seat
        // gains it, which must come well before the first click.
        const seat = global.stage.context.get_backend().get_default_seat();
        this._pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
        this._keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
    }

    destroy() {
        this._object.unexport();
        this._pointer = null;
        this._keyboard = null;
    }

    // The launcher's state, the monitors, and every window in the order it is
    // drawn, with its place in the shell's stack.
    Describe() {
        const display = global.display;
        const monitors = [];
        for (let i = 0; i < display.get_n_monitors(); i++) {
            monitors.push({
                index: i,
                primary: i === display.get_primary_monitor(),
                geometry: rectangle(display.get_monitor_geometry(i)),
                workArea: rectangle(Main.layoutManager.getWorkAreaForMonitor(i)),
            });
        }
        const tabList = display.get_tab_list(Meta.TabList.NORMAL_ALL, null);
        const stack = display.sort_windows_by_stacking(
            global.get_window_actors().map(actor => actor.meta_window));
        const drawn = windowActorsInPaintOrder(Main.layoutManager.uiGroup);
        return JSON.stringify({
            probe: this._number,
            state: this._launcher.state,
            launches: this._launcher.launches,
            pid: this._launcher.pid,
            peek: this._placer.peek,
            overview: Main.overview.visible,
            sessionMode: Main.sessionMode.currentMode,
            monitors,
            // From the bottom of what is drawn to its top.
            windows: drawn.map(actor => actor.meta_window).map(window => ({
                title: window.get_title() ?? '',
                pid: window.get_pid(),
                // Asked of the placer: Mutter 48 complains when the client
                // is asked once its process ended.
                ours: this._placer.isProgramWindow(window),
                surface: this._placer.isSurface(window),
                type: window.get_window_type(),
                layer: window.get_layer(),
                stackIndex: stack.indexOf(window),
                frame: rectangle(window.get_frame_rect()),
                monitor: window.get_monitor(),
                allWorkspaces: window.is_on_all_workspaces(),
                skipTaskbar: window.is_skip_taskbar(),
                inTabList: tabList.includes(window),
                focused: window === display.focus_window,
                group: this._groupOf(window),
                transientForSurface: window.find_root_ancestor() !== window &&
                    this._placer.isSurface(window.find_root_ancestor()),
            })),
            types: {desktop: Meta.WindowType.DESKTOP, dock: Meta.WindowType.DOCK,
                normal: Meta.WindowType.NORMAL},
            // Every notification in the message tray, banner or not.
            notifications: Main.messageTray.getSources().flatMap(source =>
                source.notifications.map(notification => ({
                    source: source.title,
                    title: notification.title,
                    body: notification.body,
                }))),
        });
    }

    _groupOf(window) {
        const parent = window.get_compositor_private().get_parent();
        if (parent === global.window_group)
            return 'windows';
        if (parent === global.top_window_group)
            return 'top';
        return this._placer.isLifted(window) ? 'lifted' : 'other';
    }

    // The shell opens the overview at its start, and greets a session of
    // the superuser with a notification: both would cover a screenshot.
    ShowDesktop() {
        Main.overview.hide();
        for (const source of Main.messageTray.getSources())
            source.destroy();
    }

    // The session mode the shell enters when the screen locks, and leaves
    // when it is unlocked; a headless shell has no lock screen of its own.
    Lock(on) {
        if (on)
            Main.sessionMode.pushMode('unlock-dialog');
        else
            Main.sessionMode.popMode('unlock-dialog');
    }

    // A click of a pointer of its own (button 1 primary, 3 secondary), where
    // a user would click: the shell routes it to whatever is drawn on top.
    Click(x, y, button) {
        this._pointer.notify_absolute_motion(GLib.get_monotonic_time(), x, y);
        this._pointer.notify_button(GLib.get_monotonic_time(), button,
            Clutter.ButtonState.PRESSED);
        this._pointer.notify_button(GLib.get_monotonic_time(), button,
            Clutter.ButtonState.RELEASED);
    }

    // A key of a keyboard of its own, pressed and released, to whatever window
    // has the keyboard.
    Key(keyval) {
        this._keyboard.notify_keyval(GLib.get_monotonic_time(), keyval, Clutter.KeyState.PRESSED);
        this._keyboard.notify_keyval(GLib.get_monotonic_time(), keyval, Clutter.KeyState.RELEASED);
    }

    ScreenshotAsync([path], invocation) {
        const stream = Gio.File.new_for_path(path).replace(null, false,
            Gio.FileCreateFlags.REPLACE_DESTINATION, null);
        new Shell.Screenshot().screenshot(false, stream, (shooter, result) => {
            try {
                shooter.screenshot_finish(result);
                stream.close(null);
                invocation.return_value(null);
            } catch (e) {
                invocation.return_dbus_error('org.freedesktop.DBus.Error.Failed', e.message);
            }
        });
    }
}
