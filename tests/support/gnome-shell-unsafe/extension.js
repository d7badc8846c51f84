// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
// Loaded only by the end-to-end tests' private GNOME Shell: the shell has no switch for its
// unsafe mode, which its Eval needs, and a session begins in the overview, over the windows.
// The shell takes its extensions as ES modules from 45 on; extension-imports.js is this one
// for the shells before.
import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

export default class UnsafeForTests extends Extension {
    enable() {
        // No banner saying so over the windows the test looks at.
        Main.messageTray.bannerBlocked = true;
        global.context.unsafe_mode = true;
        if (Main.layoutManager._startingUp)
            Main.layoutManager.connect('startup-complete', () => Main.overview.hide());
        else
            Main.overview.hide();
    }

    disable() {
        global.context.unsafe_mode = false;
    }
}
