#include "commandline.h"

#include <iostream>
#include <string_view>

namespace chromaquiz {

namespace {

constexpr std::string_view usage = "Usage: chromaquiz [--help | --version]\n";

constexpr std::string_view help = "Find the hidden code of three coloured pegs in ten checks.\n"
                                  "\n"
                                  "Options:\n"
                                  "  -h, --help     print this help and exit\n"
                                  "      --version  print the version and exit\n"
                                  "\n"
                                  "Without an option the game opens its window; see chromaquiz(6) for how to play.\n";

// Status 2 for a command line the program does not take, as the shells' own tools do.
constexpr int statusRefused = 2;

} // namespace

std::optional<int> answercommandline(std::span<char *const> args)
{
    bool wantsHelp = false;
    bool wantsVersion = false;
    for (const std::string_view arg : args.subspan(1)) {
        if (arg == "-h" || arg == "--help") {
            wantsHelp = true;
        } else if (arg == "--version") {
            wantsVersion = true;
        } else {
            std::cerr << "chromaquiz: " << (arg.starts_with('-') ? "unknown option '" : "unexpected argument '") << arg
                      << "'\n"
                      << usage;
            return statusRefused;
        }
    }
    if (wantsHelp) {
        std::cout << usage << help;
        return 0;
    }
    if (wantsVersion) {
        std::cout << "chromaquiz " CHROMAQUIZ_VERSION "\n";
        return 0;
    }
    return std::nullopt;
}

} // namespace chromaquiz
