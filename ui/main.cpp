// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"
#include "appearance.h"
#include "application.h"
#include "commandline.h"
#include "desktoptext.h"
#include "fonts.h"
#include "frmchromaquiz.h"
#include "language.h"
#include "pegrandom.h"
#include "portal.h"
#include "scale.h"

#include <QApplication>

#include <malloc.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>

int main(int argc, char *argv[])
{
    chromaquiz::openclosedstandardstreams();
    if (const auto status = chromaquiz::answercommandline({argv, static_cast<std::size_t>(argc)})) {
        return *status;
    }
    if (!chromaquiz::displayavailable()) {
        std::fputs("chromaquiz: cannot open a window: no display\n", stderr);
        return 1;
    }

    // One heap for every thread: the font preload's thread would otherwise fill a second one
    // with the configuration kept all run (what it costs is in bench/README.md's ledger).
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
    // Fontconfig reads its configuration while the toolkit connects to the display, which
    // brings the window up sooner (bench/README.md's ledger).
    chromaquiz::FontPreload fonts(chromaquiz::fontconfigload());
    // The toolkit sees only the program's name, so no argument can load a style sheet, a
    // plugin or a file.
    int intArgs = 1;
    std::array<char *, 2> args{*argv, nullptr};
    // The toolkit grows the whole window by its scale, which it takes only as it starts: so
    // KDE's bigger text, read from its file, is asked for before.
    chromaquiz::dropunusablescale();
    if (const double zoom = chromaquiz::kdetextzoom(); zoom > 1) {
        chromaquiz::zoomnextapplication(zoom);
    }
    chromaquiz::DisplayOpening opening;
    std::optional<QApplication> app(std::in_place, intArgs, args.data());
    opening.opened();
    fonts.wait();
    // GNOME's text size needs the application object to be read, and a scale that would not
    // leave the window on its screen the screen's size: only then the toolkit starts once more.
    const chromaquiz::DesktopSettings desktop = chromaquiz::desktopsettings(
        chromaquiz::gnomedesktop() ? chromaquiz::portalvalues() : chromaquiz::PortalValues{});
    const double zoom = chromaquiz::gnometextzoom(desktop, chromaquiz::dpigrowswindow());
    // The screen's room is known in whole pixels of its last scale, which at an absurd one are
    // far apart: a second look, at the scale the first one gave, is exact.
    const double wanted = chromaquiz::wantedratio(zoom);
    double rescale = chromaquiz::rescaletofit(wanted);
    for (int starts = 0; rescale != 1 && starts < 2; ++starts) {
        app.reset();
        chromaquiz::zoomnextapplication(rescale);
        app.emplace(intArgs, args.data());
        rescale = chromaquiz::rescaletofit(wanted);
    }
    chromaquiz::identifyapplication();
    chromaquiz::followcolorscheme();
    chromaquiz::takedesktopstyle(desktop);
    chromaquiz::installlanguage();
    chromaquiz::installaccessibility();
    // Message boxes take the window's face too, so that showing one loads no other font.
    QApplication::setFont(chromaquiz::gamefont(QFont::Normal));

    chromaquiz::sparethreads();

    chromaquiz::PegRandom random;
    chromaquiz::frmChromaquiz window(random);
    window.show();
    return QApplication::exec();
}
