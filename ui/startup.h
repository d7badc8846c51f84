// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

// What the program does before and around its window: the command line, the display, the
// desktop's identity, fonts, text size and colour scheme, and the toolkit's threads.
namespace chromaquiz {

// Answers the command line before any window exists: --help and --version print and
// give status 0, anything else the game does not take is refused with status 2; "--"
// ends the options. Gives nothing when the game is to start.
[[nodiscard]] std::optional<int> answercommandline(std::span<char *const> args);

// Whether the toolkit can hope to open a window: the environment names an X or Wayland
// display, or chooses a platform of its own. Without one the toolkit would abort.
[[nodiscard]] bool displayavailable();

// From its creation until opened(), holds back the toolkit's messages. Should the toolkit
// find no display it can use, it would abort with a core and advice to reinstall; instead
// the program prints one line with the cause, a platform Qt lacks or the display it could
// not reach, else Qt's own words, and ends with status 1. Once opened, the messages held
// are passed on unchanged, as if never held.
class DisplayOpening final {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening &) = delete;
    DisplayOpening &operator=(const DisplayOpening &) = delete;
    DisplayOpening(DisplayOpening &&) = delete;
    DisplayOpening &operator=(DisplayOpening &&) = delete;

    void opened();

private:
    struct Held {
        QtMsgType type;
        std::string file;
        int line;
        std::string function;
        std::string category;
        QString message;
    };

    static void hold(QtMsgType type, const QMessageLogContext &context, const QString &message);

    std::vector<Held> held;
};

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

// How much the window's design is to grow where the player has asked the desktop for
// bigger text than it has by default: the ratio of the desktop's general font to that
// default, no more than lets the window fit its screen, and 1 where the desktop asks for no
// more (or its default is not known). Read from the toolkit's platform theme, so only while
// an application object stands and before the game sets a font of its own.
[[nodiscard]] double desktoptextzoom();

// Zooms every screen by the given factor, on top of any zoom the player set, for the
// application object made next: the toolkit then scales places, sizes and fonts together,
// as it does for a screen of more dots per inch. It takes the factor only as it starts.
void zoomnextapplication(double zoom);

// Name, version, desktop id and icon of the running program, as the desktop sees them.
void identifyapplication();

// The toolkit's own dark palette (Qt 6.5 and later), made from its values on any Qt.
[[nodiscard]] QPalette darkpalette();

// Where the toolkit reports that the desktop prefers a dark colour scheme but hands out a
// light palette, the application takes the dark one, and follows the preference as it changes.
void followcolorscheme();

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
// The application's palette for the scheme: the toolkit's own, or the dark one where the
// scheme is dark and the toolkit's palette light.
void takecolorscheme(Qt::ColorScheme scheme);
#endif

// Keeps Qt's global thread pool to one thread, as the program runs; called before the
// window's first paint.
void sparethreads();

} // namespace chromaquiz
