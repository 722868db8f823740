// A test extension that watches what the Zelvane extension leaves in the
// shell: enabled before it, it follows every main-loop source, signal
// connection, bus call and wait on a process that the Zelvane extension's
// code makes, and reports those still alive, now and as they were once the
// turn of the main loop in which the extension was turned off had passed.
// It can hold the bus's answers that the Zelvane extension waits for, and
// turn the Zelvane extension off at the moment a window of its program closes.

import GLib from 'gi://GLib';
import GObject from 'gi://GObject';
import Gio from 'gi://Gio';
import St from 'gi://St';

import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import {ExtensionState} from 'resource:///org/gnome/shell/misc/extensionUtils.js';
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

const WATCHED = 'zelvane@quenmark.net';
const OBJECT_PATH = '/net/quenmark/zlv/Test/Watcher';
const INTERFACE = `<node>
  <interface name="net.quenmark.zlv.Test.Watcher">
    <method name="Report">
      <arg name="report" type="s" direction="out"/>
    </method>
    <method name="HoldAnswers">
      <arg name="on" type="b" direction="in"/>
    </method>
    <method name="DisableWhenClosed">
      <arg name="titlePrefix" type="s" direction="in"/>
    </method>
  </interface>
</node>`;

// Stack frames name the folder of their extension.
const OWN_FOLDER = import.meta.url.split('/').at(-2);

// Only the watched extension's own calls count, not those the shell or GJS
// make on its behalf.
function callerIsWatched() {
    const caller = new Error().stack.split('\n').find(frame => !frame.includes(`/${OWN_FOLDER}/`));
    return caller?.includes(`/${WATCHED}/`) ?? false;
}

function creator() {
    return new Error().stack.split('\n').filter(line => line.includes(`/${WATCHED}/`)).join(' < ');
}

export default class WatcherExtension extends Extension {
    enable() {
        this._sources = [];
        this._connections = [];
        this._pending = new Set();
        this._held = null;
        this._peekGroupDestroyedWith = -1;
        this._afterDisable = null;
        this._originals = [];
        // Its own connections are not the watched extension's.
        this._connect = GObject.Object.prototype.connect;
        this._watchSources();
        this._watchConnections();
        this._watchCallbacks(Gio.DBusConnection.prototype, 'call', 'bus call');
        this._watchCallbacks(Gio.Subprocess.prototype, 'wait_async', 'wait on a process');
        this._watchPeekGroup();
        // Turned off is deactivating, then inactive; an extension loaded
        // for the first time is inactive too.
        let watchedState = null;
        this._stateId = Main.extensionManager.connect('extension-state-changed',
            (manager, extension) => {
                if (extension.uuid !== WATCHED)
                    return;
                const turnedOff = watchedState === ExtensionState.DEACTIVATING &&
                    extension.state === ExtensionState.INACTIVE;
                watchedState = extension.state;
                if (extension.state === ExtensionState.ACTIVE)
                    this._afterDisable = null;
                if (!turnedOff)
                    return;
                // After every idle callback of the turn, the extension's own
                // included.
                GLib.idle_add(GLib.PRIORITY_LOW, () => {
                    this._afterDisable = this._alive();
                    return GLib.SOURCE_REMOVE;
                });
            });
        this._object = Gio.DBusExportedObject.wrapJSObject(INTERFACE, this);
        this._object.export(Gio.DBus.session, OBJECT_PATH);
    }

    disable() {
        this._object.unexport();
        for (const [owner, name, original] of this._originals.reverse())
            owner[name] = original;
        Main.layoutManager.uiGroup.disconnect(this._childAddedId);
        Main.extensionManager.disconnect(this._stateId);
    }

    _replace(owner, name, makeReplacement) {
        const original = owner[name];
        this._originals.push([owner, name, original]);
        owner[name] = makeReplacement(original);
    }

    _watchSources() {
        for (const name of ['timeout_add', 'timeout_add_seconds', 'idle_add']) {
            this._replace(GLib, name, original => (...args) => {
                const id = original(...args);
                if (callerIsWatched())
                    this._sources.push({id, by: creator()});
                return id;
            });
        }
    }

    // A connection ends when it is disconnected, or when its object is
    // destroyed; a destroyed object is not asked about its connections.
    _watchConnections() {
        const watcher = this;
        for (const name of ['connect', 'connect_after']) {
            this._replace(GObject.Object.prototype, name, original => function (...args) {
                const id = original.apply(this, args);
                if (!callerIsWatched())
                    return id;
                const entry = {object: this, id, signal: args[0], by: creator(), ended: false};
                watcher._connections.push(entry);
                if (GObject.signal_lookup('destroy', this.constructor.$gtype)) {
                    watcher._connect.call(this, 'destroy', () => {
                        entry.ended = true;
                    });
                }
                return id;
            });
        }
        this._replace(GObject.Object.prototype, 'disconnect', original => function (id) {
            for (const entry of watcher._connections) {
                if (entry.object === this && entry.id === id)
                    entry.ended = true;
            }
            return original.call(this, id);
        });
    }

    // A callback of the watched extension is pending until it runs; the bus's
    // answers to it may be held back and delivered later, as a slow bus would.
    _watchCallbacks(prototype, name, kind) {
        const watcher = this;
        this._replace(prototype, name, original => function (...args) {
            const last = args.length - 1;
            if (typeof args[last] === 'function' && callerIsWatched()) {
                const callback = args[last];
                const entry = {kind, by: creator()};
                watcher._pending.add(entry);
                args[last] = (...results) => {
                    const deliver = () => {
                        watcher._pending.delete(entry);
                        callback(...results);
                    };
                    if (watcher._held && kind === 'bus call')
                        watcher._held.push(deliver);
                    else
                        deliver();
                };
            }
            return original.apply(this, args);
        });
    }

    // Counts, when the Zelvane extension's peek group goes, the window actors
    // still inside it.
    _watchPeekGroup() {
        this._childAddedId = Main.layoutManager.uiGroup.connect('child-added', (group, actor) => {
            if (actor.name !== 'zelvane-peek')
                return;
            this._connect.call(actor, 'destroy', () => {
                this._peekGroupDestroyedWith = actor.get_n_children();
            });
        });
    }

    // What of the watched extension is alive now and what was once it had
    // been turned off: main-loop sources, signal connections, and callbacks
    // waiting for an answer; and the window actors that its peek group held
    // when it went.
    Report() {
        return JSON.stringify({
            now: this._alive(),
            afterDisable: this._afterDisable,
            peekGroupDestroyedWith: this._peekGroupDestroyedWith,
        });
    }

    _alive() {
        const context = GLib.MainContext.default();
        const sources = this._sources.filter(({id}) => {
            const source = context.find_source_by_id(id);
            return source !== null && !source.is_destroyed();
        });
        const connections = this._connections.filter(({object, id, ended}) =>
            !ended && GObject.signal_handler_is_connected(object, id));
        return {
            sources: sources.map(({by}) => by),
            connections: connections.map(({signal, by}) => `${signal}: ${by}`),
            pending: [...this._pending].map(({kind, by}) => `${kind}: ${by}`),
        };
    }

    HoldAnswers(on) {
        const held = this._held ?? [];
        this._held = on ? held : null;
        if (!on) {
            for (const deliver of held)
                deliver();
        }
    }

    // The window of the Zelvane extension's program is asked to close, and
    // the Zelvane extension is turned off the way the user turns it off at the
    // moment the window goes, after the Zelvane extension heard of it. Until
    // then the shell shows a window that goes closing, as on a desktop drawn
    // by a graphics card: without one, as here, it turns its animations off.
    // It still skips the effect for a window that its program hid first.
    DisableWhenClosed(titlePrefix) {
        const window = global.get_window_actors().map(actor => actor.meta_window)
            .find(candidate => (candidate.get_title() ?? '').startsWith(titlePrefix));
        if (!window)
            throw new Error(`no window titled ${titlePrefix}…`);
        const settings = St.Settings.get();
        settings.uninhibit_animations();
        Main.wm._shouldAnimateActor = () => true;
        const id = window.connect('unmanaged', () => {
            window.disconnect(id);
            Main.extensionManager.disableExtension(WATCHED);
            delete Main.wm._shouldAnimateActor;
            settings.inhibit_animations();
        });
        window.delete(global.display.get_current_time_roundtrip());
    }
}
