// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
// Loaded only by the end-to-end tests' private GNOME Shell: the shell has no switch for its
// unsafe mode, which its Eval needs, and a session begins in the overview, over the windows.
// workaround(GNOME Shell < 45): in the form the shell took its extensions in before 45, as
// it is copied there.
const Main = imports.ui.main;

function init() {
    return {
        enable() {
            // No banner saying so over the windows the test looks at.
            Main.messageTray.bannerBlocked = true;
            global.context.unsafe_mode = true;
            if (Main.layoutManager._startingUp)
                Main.layoutManager.connect('startup-complete', () => Main.overview.hide());
            else
                Main.overview.hide();
        },
        disable() {
            global.context.unsafe_mode = false;
        },
    };
}
