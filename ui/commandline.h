// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the program answers before any window exists: its command line, and the one line
// it gives when no window can open.
namespace chromaquiz {

// An outside text (an argument, a variable's value) as a line of the program's shows it, on
// that line: controls as escapes (\n, \x1b, \u202e), a byte that is no UTF-8 as \xff, a
// backslash doubled, and past 200 characters cut with "…"; the letters of any script as
// they are.
[[nodiscard]] std::string shown(std::string_view text);

// Opens each of the standard descriptors 0 to 2 that the program was started without on
// /dev/null, before anything else can open a file in its place: a display connection given
// descriptor 2 would take the toolkit's warnings into its protocol. Read-only, so that
// writing to a stream that was closed still fails as it would have.
void openclosedstandardstreams();

// Answers the command line before any window exists: --help and --version print and
// give status 0, or 1 with one line when their output cannot be written; anything else the
// game does not take is refused with status 2; "--" ends the options. Gives nothing when the
// game is to start.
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

} // namespace chromaquiz
