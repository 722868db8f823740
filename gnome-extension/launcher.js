// Starting the program, starting it again after a crash until it fails too
// often in a row, and ending it for good.

import Gio from 'gi://Gio';
import GLib from 'gi://GLib';

import * as Signals from 'resource:///org/gnome/shell/misc/signals.js';

import * as Compat from './compat.js';
import {APP_ID, FAMILY_FOLDER, GaveUpNotice, PROGRAM_NAME} from './notice.js';

// A crash after a shorter run counts as a quick repeat and doubles the pause
// before the next start, so a program that cannot start does not spin; a
// crash after a longer run starts it again after the shortest pause. After
// this many quick ends in a row the program is left stopped until the user
// starts it or turns the extension on again.
const QUICK_RUN_SECONDS = 30;
const SHORTEST_PAUSE_SECONDS = 1;
const LONGEST_PAUSE_SECONDS = 60;
const QUICK_ENDS_BEFORE_GIVING_UP = 5;
const SIGTERM = 15;

export const State = Object.freeze({
    RUNNING: 'running',
    RESTARTING: 'restarting',
    STOPPED: 'stopped',
});

// A program told to end keeps the single-instance name until it is gone; a
// start meanwhile would only hand its request to the ending program and exit.
// Its process and its client are kept here, with nothing waiting on them, for
// the next start to wait for.
let endingProgram = null;

// Once the program's process is gone its connection to the shell goes too,
// with its windows. Mutter 48 ends the connection when the client object goes,
// which the shell may do while it collects garbage, when the shell's handlers
// of the windows that go cannot run: the client is let go here, at once.
function letGo(client) {
    client?.run_dispose();
}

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

// Where the program's output goes: the latest start's in the log, the one
// before beside it, in the program's folder of the user's state.
function logPath() {
    return GLib.build_filenamev([GLib.get_user_state_dir(), FAMILY_FOLDER, PROGRAM_NAME,
        `${PROGRAM_NAME}.log`]);
}

function startNewLog(launcher) {
    const path = logPath();
    if (GLib.mkdir_with_parents(GLib.path_get_dirname(path), 0o700) !== 0)
        return;
    GLib.rename(path, `${path}.old`);
    launcher.set_stdout_file_path(path);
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
        this._quickEnds = 0;
        this._restartId = 0;
        this._notice = null;
        // Cancels the waits on the program when the launcher stops.
        this._cancellable = new Gio.Cancellable();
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

    // Starts the program unless it runs, also after the launcher gave up on
    // it; false when it could not be started.
    start() {
        if (this._cancellable.is_cancelled())
            return false;
        this._cancelRestart();
        this._quickEnds = 0;
        this._pause = 0;
        this._dropNotice();
        if (this._subprocess)
            return true;
        if (endingProgram) {
            this._startAfter(endingProgram);
            return true;
        }
        return this._spawn();
    }

    // Ends the program and everything the launcher waits on; the launcher
    // never starts it again. The program quits the orderly way on SIGTERM and
    // ends itself should that hang.
    stop() {
        this._cancellable.cancel();
        this._cancelRestart();
        this._dropNotice();
        if (this._subprocess) {
            this._subprocess.send_signal(SIGTERM);
            endingProgram = {subprocess: this._subprocess, client: this._client};
        }
        this._subprocess = null;
        this._client = null;
        this._setState(State.STOPPED);
    }

    _startAfter(ending) {
        this._setState(State.RESTARTING);
        ending.subprocess.wait_async(this._cancellable, () => {
            if (this._cancellable.is_cancelled())
                return;
            if (endingProgram === ending) {
                endingProgram = null;
                letGo(ending.client);
            }
            // A start asked for again meanwhile waited too.
            if (!this._subprocess)
                this._spawn();
        });
    }

    _spawn() {
        const program = findProgram(this._extensionPath);
        const launcher = new Gio.SubprocessLauncher({flags: Gio.SubprocessFlags.STDERR_MERGE});
        launcher.setenv('ZELVANE_GNOME_SHELL', '1', true);
        try {
            startNewLog(launcher);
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
        } finally {
            // The launcher keeps a copy of the client's end of the Wayland
            // connection: closed, the shell sees the connection end with the
            // program, not whenever the launcher is collected.
            launcher.close();
        }
        this._launches++;
        this._startedAt = GLib.get_monotonic_time();
        const subprocess = this._subprocess;
        subprocess.wait_async(this._cancellable, (process, result) => {
            try {
                process.wait_finish(result);
            } catch {
                // Cancelled: the launcher stopped and no longer follows it.
                return;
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
        letGo(this._client);
        this._client = null;
        // The program ends with status 0 only when it was asked to (the tray's
        // quit, --quit, a forwarded Quit or SIGTERM), or when it found the
        // program running already, started before the extension came up.
        if (subprocess.get_if_exited() && subprocess.get_exit_status() === 0) {
            this._setState(State.STOPPED);
            return;
        }
        const ranSeconds = (GLib.get_monotonic_time() - this._startedAt) / GLib.USEC_PER_SEC;
        const quick = ranSeconds < QUICK_RUN_SECONDS;
        this._quickEnds = quick ? this._quickEnds + 1 : 0;
        if (this._quickEnds >= QUICK_ENDS_BEFORE_GIVING_UP) {
            console.warn(`${APP_ID}: the program ended ${this._quickEnds} times in a row soon ` +
                `after its start (${describeEnd(subprocess)}); not starting it again`);
            this._setState(State.STOPPED);
            this._notice = new GaveUpNotice(this._extensionPath, logPath());
            return;
        }
        this._pause = quick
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

    _dropNotice() {
        this._notice?.destroy();
        this._notice = null;
    }

    _setState(state) {
        if (state === this._state)
            return;
        this._state = state;
        this.emit('state-changed', state);
    }
}
