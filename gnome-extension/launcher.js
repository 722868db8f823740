// Starting the program, starting it again after a crash, and ending it when
// the extension is turned off.

import Gio from 'gi://Gio';
import GLib from 'gi://GLib';

import * as Signals from 'resource:///org/gnome/shell/misc/signals.js';

import * as Compat from './compat.js';

// The program's single-instance service, through which it is asked to quit.
const APP_ID = 'net.quenmark.zlv';
const APP_PATH = '/net/quenmark/zlv';
const PROGRAM_NAME = 'quenmark-zlv';

// A crash after a shorter run counts as a quick repeat and doubles the pause
// before the next start, so a program that cannot start does not spin; a
// crash after a longer run starts it again after the shortest pause.
const QUICK_RUN_SECONDS = 30;
const SHORTEST_PAUSE_SECONDS = 1;
const LONGEST_PAUSE_SECONDS = 60;
// How long a program asked to quit may take to give the desktop's own icons
// back before it is made to end.
const QUIT_GRACE_SECONDS = 15;
const QUIT_CALL_TIMEOUT_MS = 5000;
const SIGTERM = 15;

export const State = Object.freeze({
    RUNNING: 'running',
    RESTARTING: 'restarting',
    STOPPED: 'stopped',
});

// A program that is still ending when the extension is turned on again keeps
// the single-instance name until it is gone; a start meanwhile would only
// hand its request to the ending program and exit.
let programEnding = null;

// The install writes the program's full path beside the extension, so that a
// prefix outside the shell's search path works too; without that file the
// search path decides.
function findProgram(extensionPath) {
    try {
        const [, bytes] = GLib.file_get_contents(`${extensionPath}/program`);
        const path = new TextDecoder().decode(bytes).replace(/\n$/, '');
        if (path && GLib.file_test(path, GLib.FileTest.IS_EXECUTABLE))
            return path;
    } catch {
        // No file: fall back on the search path.
    }
    return GLib.find_program_in_path(PROGRAM_NAME) ?? PROGRAM_NAME;
}

function describeEnd(subprocess) {
    if (subprocess.get_if_signaled())
        return `signal ${subprocess.get_term_sig()}`;
    return `exit status ${subprocess.get_exit_status()}`;
}

// Emits 'started' after each start of the program and 'state-changed' when
// the state changes.
export class ProgramLauncher extends Signals.EventEmitter {
    constructor(extensionPath) {
        super();
        this._extensionPath = extensionPath;
        this._client = null;
        this._subprocess = null;
        this._state = State.STOPPED;
        this._launches = 0;
        this._startedAt = 0;
        this._pause = 0;
        this._restartId = 0;
        this._quitTimeoutId = 0;
        this._stopping = false;
    }

    get state() {
        return this._state;
    }

    // Starts since the extension was turned on, restarts included.
    get launches() {
        return this._launches;
    }

    get pid() {
        return this._subprocess ? Number(this._subprocess.get_identifier()) : 0;
    }

    // Whether the window belongs to the Wayland client this launcher started.
    // Under X11 the program places its windows itself and nothing is owned.
    owns(window) {
        return this._client !== null && this._client.owns_window(window);
    }

    // Only for a window that owns() claims.
    hideFromWindowList(window) {
        Compat.hideFromWindowList(this._client, window);
    }

    makeDesktop(window) {
        Compat.makeDesktop(this._client, window);
    }

    // Starts the program unless it runs; false when it could not be started.
    start() {
        if (this._stopping)
            return false;
        this._cancelRestart();
        if (this._subprocess)
            return true;
        if (programEnding) {
            programEnding.then(() => this.start());
            return true;
        }
        return this._spawn();
    }

    // Asks the program to quit and never starts it again.
    stop() {
        this._stopping = true;
        this._cancelRestart();
        const subprocess = this._subprocess;
        if (!subprocess) {
            this._setState(State.STOPPED);
            return;
        }
        programEnding = new Promise(resolve => {
            this._onEnded = resolve;
        });
        Gio.DBus.session.call(APP_ID, APP_PATH, APP_ID, 'Quit', null, null,
            Gio.DBusCallFlags.NO_AUTO_START, QUIT_CALL_TIMEOUT_MS, null,
            (connection, result) => {
                try {
                    connection.call_finish(result);
                } catch {
                    // Not on the bus yet, or hung: the program ends through
                    // the same quit on SIGTERM.
                    if (this._subprocess === subprocess)
                        subprocess.send_signal(SIGTERM);
                }
            });
        this._quitTimeoutId = GLib.timeout_add_seconds(GLib.PRIORITY_DEFAULT,
            QUIT_GRACE_SECONDS, () => {
                this._quitTimeoutId = 0;
                console.warn(`${APP_ID}: the program did not quit; ending it`);
                subprocess.force_exit();
                return GLib.SOURCE_REMOVE;
            });
    }

    _spawn() {
        const program = findProgram(this._extensionPath);
        const launcher = new Gio.SubprocessLauncher({flags: Gio.SubprocessFlags.NONE});
        launcher.setenv('ZELVANE_GNOME_SHELL', '1', true);
        try {
            if (Compat.isWaylandCompositor()) {
                // The shell tells this client's windows from every other
                // client's. The platform is named on the command line, which
                // wins over a QT_QPA_PLATFORM the user set for other programs
                // and, unlike the variable, is not passed on to the programs
                // opened from the desktop.
                ({client: this._client, subprocess: this._subprocess} =
                    Compat.spawnWaylandClient(launcher, [program, '-platform', 'wayland']));
            } else {
                this._subprocess = launcher.spawnv([program]);
            }
        } catch (e) {
            console.error(`${APP_ID}: cannot start ${program}: ${e.message}`);
            this._client = null;
            this._subprocess = null;
            this._setState(State.STOPPED);
            return false;
        }
        this._launches++;
        this._startedAt = GLib.get_monotonic_time();
        const subprocess = this._subprocess;
        subprocess.wait_async(null, (process, result) => {
            try {
                process.wait_finish(result);
            } catch (e) {
                logError(e, `${APP_ID}: waiting for the program`);
            }
            this._ended(process);
        });
        this._setState(State.RUNNING);
        this.emit('started');
        return true;
    }

    _ended(subprocess) {
        if (subprocess !== this._subprocess)
            return;
        this._subprocess = null;
        this._client = null;
        if (this._quitTimeoutId) {
            GLib.source_remove(this._quitTimeoutId);
            this._quitTimeoutId = 0;
        }
        if (this._onEnded) {
            programEnding = null;
            this._onEnded();
            this._onEnded = null;
        }
        // The program ends with status 0 only when it was asked to: the tray's
        // quit, --quit, a forwarded Quit or SIGTERM.
        const asked = subprocess.get_if_exited() && subprocess.get_exit_status() === 0;
        if (this._stopping || asked) {
            this._setState(State.STOPPED);
            return;
        }
        const ranSeconds = (GLib.get_monotonic_time() - this._startedAt) / GLib.USEC_PER_SEC;
        this._pause = ranSeconds < QUICK_RUN_SECONDS
            ? Math.min(Math.max(this._pause * 2, SHORTEST_PAUSE_SECONDS), LONGEST_PAUSE_SECONDS)
            : SHORTEST_PAUSE_SECONDS;
        console.warn(`${APP_ID}: the program ended unexpectedly (${describeEnd(subprocess)}); ` +
            `starting it again in ${this._pause} s`);
        this._setState(State.RESTARTING);
        this._restartId = GLib.timeout_add_seconds(GLib.PRIORITY_DEFAULT, this._pause, () => {
            this._restartId = 0;
            this._spawn();
            return GLib.SOURCE_REMOVE;
        });
    }

    _cancelRestart() {
        if (this._restartId) {
            GLib.source_remove(this._restartId);
            this._restartId = 0;
        }
    }

    _setState(state) {
        if (state === this._state)
            return;
        this._state = state;
        this.emit('state-changed', state);
    }
}
