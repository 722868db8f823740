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

export default class ZelvaneExtension extends Extension {
    enable() {
        this._launcher = new ProgramLauncher(this.path);
        this._placer = new SurfacePlacer(this._launcher);
        this._service = new ShellService(this._launcher, this._placer);
        this._loadTestProbe();
        this._launcher.start();
    }

    _loadTestProbe() {
        if (!GLib.file_test(`${this.path}/${TEST_PROBE}`, GLib.FileTest.EXISTS))
            return;
        const launcher = this._launcher;
        import(`./${TEST_PROBE}`).then(({TestProbe}) => {
            // Turned off, or off and on again, while the module loaded.
            if (this._launcher === launcher)
                this._probe = new TestProbe(this._launcher, this._placer);
        }).catch(e => logError(e, 'net.quenmark.zlv: test probe'));
    }

    // The shell calls this when the extension is turned off, not when the
    // screen locks (the metadata keeps it on in the unlock dialog): the
    // program would otherwise quit at every lock.
    disable() {
        this._probe?.destroy();
        this._probe = null;
        this._service.destroy();
        this._service = null;
        this._placer.destroy();
        this._placer = null;
        // Asked to quit through its own single-instance Quit, the program
        // gives the desktop its own icons back before it ends.
        this._launcher.stop();
        this._launcher = null;
    }
}
