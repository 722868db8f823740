// The shell's side of the desktop organiser under GNOME: it starts the program
// as a Wayland client of its own, keeps that client's desktop surfaces at the
// desktop layer of their monitors, and answers the program's two calls.

import GLib from 'gi://GLib';

import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

import {ProgramLauncher} from './launcher.js';
import {ShellService} from './service.js';
import {SurfacePlacer} from './surfaces.js';
import {TestProbe} from './testprobe.js';

export default class ZelvaneExtension extends Extension {
    enable() {
        this._launcher = new ProgramLauncher(this.path);
        this._placer = new SurfacePlacer(this._launcher);
        this._service = new ShellService(this._launcher, this._placer);
        // Only the shell of a test session carries this variable; a normal
        // session never exports the probe.
        if (GLib.getenv('ZELVANE_SHELL_TEST') === '1')
            this._probe = new TestProbe(this._launcher, this._placer);
        this._launcher.start();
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
