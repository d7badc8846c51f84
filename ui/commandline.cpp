// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "commandline.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace chromaquiz {

namespace {

constexpr auto usage = "Usage: chromaquiz [--help | --version]\n";

constexpr auto help = "Find the hidden code of three coloured pegs in ten checks.\n"
                      "\n"
                      "Options:\n"
                      "  -h, --help     print this help and exit\n"
                      "      --version  print the version and exit\n"
                      "\n"
                      "Without an option the game opens its window, which Ctrl+Q or Alt+X leaves; see\n"
                      "chromaquiz(6) for how to play.\n";

// Status 2 for a command line the program does not take, as the shells' own tools do.
constexpr int statusRefused = 2;

// C streams rather than iostreams: the game never needs the latter's start-up work.
void refuse(std::string_view arg, bool option)
{
    const std::string problem = option ? "unknown option '" : "unexpected argument '";
    std::fputs(("chromaquiz: " + problem + std::string(arg) + "'\n").c_str(), stderr);
    std::fputs(usage, stderr);
}

} // namespace

std::optional<int> answercommandline(std::span<char *const> args)
{
    bool wantsHelp = false;
    bool wantsVersion = false;
    bool options = true;
    for (const std::string_view arg : args.subspan(1)) {
        if (options && arg == "--") {
            // The usual end of the options: whatever follows is an argument.
            options = false;
        } else if (options && (arg == "-h" || arg == "--help")) {
            wantsHelp = true;
        } else if (options && arg == "--version") {
            wantsVersion = true;
        } else {
            // "-" alone names no option: by custom it stands for a file.
            refuse(arg, options && arg.size() > 1 && arg.starts_with('-'));
            return statusRefused;
        }
    }
    if (wantsHelp) {
        std::fputs(usage, stdout);
        std::fputs(help, stdout);
        return 0;
    }
    if (wantsVersion) {
        std::fputs("chromaquiz " CHROMAQUIZ_VERSION "\n", stdout);
        return 0;
    }
    return std::nullopt;
}

} // namespace chromaquiz
