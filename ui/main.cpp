// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"
#include "appidentity.h"
#include "colorscheme.h"
#include "commandline.h"
#include "display.h"
#include "fontpreload.h"
#include "frmchromaquiz.h"
#include "gamefont.h"
#include "language.h"
#include "pegrandom.h"

#include <QApplication>
#include <QThreadPool>

#include <malloc.h>

#include <array>
#include <cstddef>
#include <cstdio>

int main(int argc, char *argv[])
{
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
    QApplication app(intArgs, args.data());
    opening.opened();
    fonts.wait();
    chromaquiz::identifyapplication();
    chromaquiz::followcolorscheme();
    chromaquiz::installlanguage();
    chromaquiz::installaccessibility();
    // Message boxes take the window's face too, so that showing one loads no other font.
    QApplication::setFont(chromaquiz::gamefont(QFont::Normal));

    // Qt 6.4 splits large fills, such as the frames' border image, across the global thread
    // pool, whose threads start for the first paint and idle after it; one does the same work
    // and spares 128 KiB of the game's own memory. Later Qt fills on a pool of its own.
    QThreadPool::globalInstance()->setMaxThreadCount(1);

    chromaquiz::PegRandom random;
    chromaquiz::frmChromaquiz window(random);
    window.show();
    return QApplication::exec();
}
