// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include "gamestate.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <cstdint>
#include <memory>
#include <string>

namespace chromaquiz {

// The game's translation for the first of the given languages (as the desktop names them,
// most wanted first) that it speaks. None when English, the game's own
// language, or C comes first, or when no language matches.
[[nodiscard]] std::unique_ptr<QTranslator> translatorfor(const QStringList &strLanguages);

// Puts the game in the translation's language, or in English for none, in place of any
// before. The application keeps the translation; deleting it puts the game back in English.
void speak(std::unique_ptr<QTranslator> translator);

// The locale of the translation the game speaks; English when it speaks none. Its numbers
// are written as this locale writes them, whatever the system's locale.
[[nodiscard]] QLocale spokenlocale();

// Puts the game in the desktop's language, if it speaks it.
void installlanguage();

// The name of a peg colour in the player's language, as options and order labels show it;
// empty for a value that is no colour.
[[nodiscard]] QString colorname(PegColor intColor);

// A line of the hint log in the player's language, ending in CR LF as the engine's does.
[[nodiscard]] QString hinttext(std::int16_t intPCorrect, std::int16_t intCCorrect);

// The message that reveals the state's code, in the player's language.
[[nodiscard]] QString revealtext(const GameState &state);

// One of the turn rules' fixed messages in the player's language; any other text passes
// unchanged.
[[nodiscard]] QString messagetext(const std::string &strMessage);

// How to play, in the player's language: what the game hides, what the two counts of a hint
// line count, the ten checks and the warning before the last, then the version and the
// licence; paragraphs parted by a blank line.
[[nodiscard]] QString helptext();

} // namespace chromaquiz
