// The shell's side of the desktop organiser under GNOME: it starts the program
// as a Wayland client of its own, keeps that client's desktop surfaces at the
// desktop layer of their monitors, and answers the program's two calls.

import GLib from 'gi://GLib';

import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

import {ProgramLauncher} from './launcher.js';
import {ShellService} from './service.js';
import {SurfacePlacer} from './surfaces.js';

// The tests put a probe of the shell's window stack beside the extension; an
// installed extension has none.
const TEST_PROBE = 'testprobe.js';

// The shell turns every extension after another one off and on again when
// that one is turned off, which happens to every extension that does not stay
// on in the unlock dialog each time the screen locks. Such a pair comes
// within one turn of the main loop: the program is kept over it, and ends
// only when the turn passes without an enable.
let kept = null;

function keep(launcher) {
    kept = {
        launcher,
        endId: GLib.idle_add(GLib.PRIORITY_DEFAULT_IDLE, () => {
            kept = null;
            launcher.stop();
            return GLib.SOURCE_REMOVE;
        }),
    };
}

function takeKept() {
    if (!kept)
        return null;
    GLib.source_remove(kept.endId);
    const {launcher} = kept;
    kept = null;
    return launcher;
}

export default class ZelvaneExtension extends Extension {
    enable() {
        const launcher = takeKept();
        this._launcher = launcher ?? new ProgramLauncher(this.path);
        this._placer = new SurfacePlacer(this._launcher);
        this._service = new ShellService(this._launcher, this._placer);
        this._loadTestProbe();
        // A program kept over the pair runs on as it was, also when the
        // user had quit it or the launcher had given up on it.
        if (!launcher)
            this._launcher.start();
    }

    _loadTestProbe() {
        if (!GLib.file_test(`${this.path}/${TEST_PROBE}`, GLib.FileTest.EXISTS))
            return;
        const placer = this._placer;
        import(`./${TEST_PROBE}`).then(({TestProbe}) => {
            // Turned off, or off and on again, while the module loaded.
            if (this._placer === placer)
                this._probe = new TestProbe(this._launcher, this._placer);
        }).catch(e => logError(e, 'net.quenmark.zlv: test probe'));
    }

    // Nothing of the extension stays in the shell; the program waits for the
    // end of this turn of the main loop, and then ends the orderly way, giving
    // the desktop its own icons back.
    disable() {
        this._probe?.destroy();
        this._probe = null;
        this._service.destroy();
        this._service = null;
        this._placer.destroy();
        this._placer = null;
        keep(this._launcher);
        this._launcher = null;
    }
}
