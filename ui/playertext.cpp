// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "playertext.h"

#include "language.h"
#include "turnsequence.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <string_view>

namespace chromaquiz {

namespace {

constexpr const char *context = "engine";

// The engine's colour names once more, where the translators' tools can find them.
constexpr std::array<const char *, intColors> colornames{{
    QT_TRANSLATE_NOOP("engine", "Yellow"),
    QT_TRANSLATE_NOOP("engine", "Blue"),
    QT_TRANSLATE_NOOP("engine", "Red"),
    QT_TRANSLATE_NOOP("engine", "Green"),
    QT_TRANSLATE_NOOP("engine", "White"),
}};
static_assert(std::equal(colornames.begin(), colornames.end(), pegcolors.begin(),
                         [](std::string_view name, const PegColorInfo &peg) { return name == peg.name; }),
              "the colour names to translate are the engine's");

// Likewise the turn rules' messages.
constexpr std::array<const char *, 3> messages{{
    QT_TRANSLATE_NOOP("engine", "You won!"),
    QT_TRANSLATE_NOOP("engine", "Last Guess"),
    QT_TRANSLATE_NOOP("engine", "You lose"),
}};
static_assert(messages.at(0) == strYouWon && messages.at(1) == strLastGuess && messages.at(2) == strYouLose,
              "the messages to translate are the engine's");

// Qt's message box asks for its button's caption in these contexts (the second on GNOME);
// the game's own translation answers, so that no catalogue of Qt's needs loading.
[[maybe_unused]] constexpr std::array<const char *, 2> okbutton{{
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&OK"),
}};

QString translated(const char *strEnglish)
{
    return QCoreApplication::translate(context, strEnglish);
}

} // namespace

QString colorname(PegColor intColor)
{
    // Empty for a value that is no colour, as the engine's own name for it is.
    return intColor >= 1 && intColor <= intColors ? translated(colornames.at(static_cast<std::size_t>(intColor - 1)))
                                                  : QString();
}

QString hinttext(std::int16_t intPCorrect, std::int16_t intCCorrect)
{
    const QLocale locale = spokenlocale();
    //: One line of the hint log: pegs of the right colour in the right place, then pegs
    //: of a right colour wherever they are. Must fit 169 pixels.
    return translated(QT_TRANSLATE_NOOP("engine", "Pegs correct: %1 Colors Correct: %2"))
               .arg(locale.toString(intPCorrect), locale.toString(intCCorrect)) +
           QStringLiteral("\r\n");
}

QString revealtext(const GameState &state)
{
    //: The message that reveals the code: the colours of the first, second and third peg,
    //: in the order the frames stand, which in a right-to-left language is right to left.
    //: The names go in as they are, so prefer a form that puts no ending or particle after
    //: them (in Korean "정답: %1, %2, %3").
    return translated(QT_TRANSLATE_NOOP("engine", "The correct answer was, %1, %2, %3"))
        .arg(colorname(state.intAnswer1), colorname(state.intAnswer2), colorname(state.intAnswer3));
}

QString messagetext(const std::string &strMessage)
{
    const auto *const message =
        std::ranges::find_if(messages, [&strMessage](std::string_view strEnglish) { return strEnglish == strMessage; });
    return message != messages.end() ? translated(*message) : QString::fromStdString(strMessage);
}

} // namespace chromaquiz
