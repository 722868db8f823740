// A test extension that holds back the extensions the shell enables after it.
// At its start the shell enables its extensions one after another, each once
// the enable() of the one before has finished; this one finishes only once
// the test has made its file, or after a bound. Meanwhile the shell runs and
// owns its name on the session bus, as at a login whose login items start
// before the shell has enabled its extensions.

import GLib from 'gi://GLib';

import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

const RELEASE_FILE = 'zv-release-extensions';
// As long as the tests wait for anything in the shell: a test that never
// makes the file leaves the shell as it would be without this extension.
const BOUND_US = 120 * 1000 * 1000;
const POLL_MS = 50;

export default class HoldExtension extends Extension {
    enable() {
        const path = GLib.build_filenamev([GLib.get_user_runtime_dir(), RELEASE_FILE]);
        const until = GLib.get_monotonic_time() + BOUND_US;
        return new Promise(resolve => {
            GLib.timeout_add(GLib.PRIORITY_DEFAULT, POLL_MS, () => {
                if (!GLib.file_test(path, GLib.FileTest.EXISTS) && GLib.get_monotonic_time() < until)
                    return GLib.SOURCE_CONTINUE;
                resolve();
                return GLib.SOURCE_REMOVE;
            });
        });
    }
}
