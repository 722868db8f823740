// The extension's service on the session bus: the program asks it to start
// the program (a start from the applications menu or a terminal) and to bring
// the surfaces above the windows for peek.

import Gio from 'gi://Gio';
import GLib from 'gi://GLib';

const BUS_NAME = 'net.quenmark.zlv.Shell';
const OBJECT_PATH = '/Shell';
const INTERFACE = `<node>
  <interface name="${BUS_NAME}">
    <method name="Launch"/>
    <method name="SetPeek">
      <arg name="on" type="b" direction="in"/>
    </method>
  </interface>
</node>`;

function processIdOf(uniqueName, cancellable) {
    return new Promise(resolve => {
        Gio.DBus.session.call('org.freedesktop.DBus', '/org/freedesktop/DBus',
            'org.freedesktop.DBus', 'GetConnectionUnixProcessID',
            new GLib.Variant('(s)', [uniqueName]), null,
            Gio.DBusCallFlags.NONE, -1, cancellable, (connection, result) => {
                try {
                    resolve(connection.call_finish(result).deepUnpack()[0]);
                } catch {
                    resolve(0);
                }
            });
    });
}

export class ShellService {
    constructor(launcher, placer) {
        this._launcher = launcher;
        this._placer = placer;
        // Connections proven to be the launched program; a new start of the
        // program comes on a new connection.
        this._programConnections = new Set();
        // Peek requests are answered in the order they came, though proving
        // the sender may take a round trip to the bus.
        this._peekRequests = Promise.resolve();
        // Cancels the bus's answers still awaited when the service goes.
        this._cancellable = new Gio.Cancellable();
        this._launcherSignal = launcher.connect('started',
            () => this._programConnections.clear());
        this._object = Gio.DBusExportedObject.wrapJSObject(INTERFACE, this);
        this._object.export(Gio.DBus.session, OBJECT_PATH);
        this._nameId = Gio.bus_own_name_on_connection(Gio.DBus.session, BUS_NAME,
            Gio.BusNameOwnerFlags.NONE, null, null);
    }

    destroy() {
        this._cancellable.cancel();
        Gio.bus_unown_name(this._nameId);
        this._object.unexport();
        this._launcher.disconnect(this._launcherSignal);
    }

    // Any process of the session may ask for the start: that is how the
    // program's own start from the menu reaches the extension.
    LaunchAsync(parameters, invocation) {
        if (this._launcher.start()) {
            invocation.return_value(null);
            return;
        }
        invocation.return_dbus_error('org.freedesktop.DBus.Error.Spawn.Failed',
            'The program could not be started');
    }

    // Only the program this extension started may lift its surfaces above
    // the user's windows. Peek itself is harmless: anyone may ask the program
    // for it through its own public Peek, which it answers with this call. The
    // check keeps the shell's peek in step with the program's own state, so
    // that only the program decides when its surfaces are lifted and when
    // they go back.
    SetPeekAsync([on], invocation) {
        const sender = invocation.get_sender();
        this._peekRequests = this._peekRequests.then(async () => {
            const allowed = await this._isProgram(sender);
            if (this._cancellable.is_cancelled()) {
                invocation.return_dbus_error('org.freedesktop.DBus.Error.Failed',
                    'The extension was turned off');
                return;
            }
            if (!allowed) {
                invocation.return_dbus_error('org.freedesktop.DBus.Error.AccessDenied',
                    'Only the program started by the extension may ask for peek');
                return;
            }
            this._placer.setPeek(on);
            invocation.return_value(null);
        }).catch(e => logError(e, 'net.quenmark.zlv: peek'));
    }

    async _isProgram(sender) {
        if (this._programConnections.has(sender))
            return true;
        const pid = this._launcher.pid;
        if (!pid || await processIdOf(sender, this._cancellable) !== pid)
            return false;
        this._programConnections.add(sender);
        return true;
    }
}
