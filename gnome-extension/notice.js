// The one notification that tells the user the program is left stopped after
// it ended again and again soon after its start, and which log says why. It
// speaks the program's language: the one chosen in the program, else the
// session's when the program speaks it, else English.

import GLib from 'gi://GLib';

import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import * as MessageTray from 'resource:///org/gnome/shell/ui/messageTray.js';

export const APP_ID = 'net.quenmark.zlv';
export const PROGRAM_NAME = 'quenmark-zlv';
// The folder of the program's family in the user's configuration and state.
export const FAMILY_FOLDER = 'quenmark';
const PRODUCT_NAME = 'Quenmark Zelvane';
// Written by the install from the program's catalogues: for each language
// code, the texts by name.
const TEXTS_FILE = 'texts.json';

function readJson(path) {
    try {
        const [, bytes] = GLib.file_get_contents(path);
        return JSON.parse(new TextDecoder().decode(bytes));
    } catch {
        return null;
    }
}

function storedLanguage() {
    const settings = readJson(GLib.build_filenamev([GLib.get_user_config_dir(), FAMILY_FOLDER,
        PROGRAM_NAME, `${PROGRAM_NAME}.json`]))?.settings;
    return typeof settings?.language === 'string' ? settings.language : '';
}

// The language part of the locale the program reads from the same
// environment.
function sessionLanguage() {
    const locale = GLib.getenv('LC_ALL') || GLib.getenv('LC_MESSAGES') || GLib.getenv('LANG') || '';
    return locale.split(/[_.@]/)[0];
}

function textsFor(extensionPath) {
    const languages = readJson(`${extensionPath}/${TEXTS_FILE}`) ?? {};
    for (const code of [storedLanguage(), sessionLanguage(), 'en']) {
        if (Object.hasOwn(languages, code))
            return languages[code];
    }
    console.error(`${APP_ID}: no texts in ${extensionPath}/${TEXTS_FILE}`);
    return null;
}

export class GaveUpNotice {
    constructor(extensionPath, logPath) {
        const texts = textsFor(extensionPath);
        this._source = new MessageTray.Source({title: PRODUCT_NAME, iconName: APP_ID});
        // The source goes by itself once the user dismisses its notification.
        this._sourceGoneId = this._source.connect('destroy', () => {
            this._source = null;
        });
        Main.messageTray.add(this._source);
        this._source.addNotification(new MessageTray.Notification({
            source: this._source,
            title: texts?.gaveUpTitle ?? PRODUCT_NAME,
            body: texts?.gaveUpBody?.replace('%1', logPath) ?? logPath,
        }));
    }

    destroy() {
        if (!this._source)
            return;
        this._source.disconnect(this._sourceGoneId);
        this._source.destroy();
        this._source = null;
    }
}
