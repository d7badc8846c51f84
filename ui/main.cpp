// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"
#include "appearance.h"
#include "application.h"
#include "commandline.h"
#include "fonts.h"
#include "frmchromaquiz.h"
#include "language.h"
#include "pegrandom.h"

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
    // with the configuration kept all run (100 KiB of the game's own memory, Qt 6.4).
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
    // Fontconfig reads its configuration while the toolkit connects to the display: start-up
    // 3 % sooner (median of three paired runs, Qt 6.4).
    chromaquiz::FontPreload fonts(chromaquiz::fontconfigload());
    // The toolkit sees only the program's name, so no argument can load a style sheet, a
    // plugin or a file.
    int intArgs = 1;
    std::array<char *, 2> args{*argv, nullptr};
    chromaquiz::DisplayOpening opening;
    std::optional<QApplication> app(std::in_place, intArgs, args.data());
    opening.opened();
    fonts.wait();
    // Where the desktop asks for bigger text, the whole window grows with it, which the toolkit
    // can do only from its start: so it starts once more, which costs nothing at the desktop's
    // own size.
    if (const double zoom = chromaquiz::desktoptextzoom(); zoom > 1) {
        app.reset();
        chromaquiz::zoomnextapplication(zoom);
        app.emplace(intArgs, args.data());
    }
    chromaquiz::identifyapplication();
    chromaquiz::followcolorscheme();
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
