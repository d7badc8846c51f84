// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QLocale>

#include <thread>

// The game's fonts: the system's font configuration loaded early, the face for the script of
// the language the game speaks, and the window's face and size.
namespace chromaquiz {

// Loads the system's font configuration on a thread of its own while the toolkit connects
// to the display. Reading it is the longest single step of start-up; the toolkit asks for
// it at the first font and then finds it loaded. Made before the application object,
// waited for before the first font is asked for.
class FontPreload {
public:
    using Load = int (*)();

    // Nothing runs without a loader (a toolkit without fontconfig) or a thread to spare:
    // the toolkit then reads the configuration itself, as it would anyway.
    explicit FontPreload(Load load);

    void wait();

private:
    std::jthread loader;
};

// Fontconfig's FcInit, from the copy the toolkit has loaded already; none when the toolkit
// loaded no fontconfig. Linking the program to it instead would move the library early in
// the order in which the loader looks up every symbol: half a million instructions more.
[[nodiscard]] FontPreload::Load fontconfigload();

// Whether the system has a face for the language's writing system, so that no letter of
// it is drawn as a box.
[[nodiscard]] bool hasfontfor(const QLocale &language);

// The window's face at the layout's 11 px (8.25 pt at 96 dpi): the one the layout was drawn
// for where the system has it, otherwise a face of the same widths, so that a hint line fits
// the hint log unwrapped; a wider face is made smaller to fit.
[[nodiscard]] QFont gamefont(QFont::Weight weight);

} // namespace chromaquiz
