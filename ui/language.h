// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace chromaquiz {

// The game's translation for the first of the given languages (as QLocale::uiLanguages()
// lists them, most wanted first) that it speaks. None when English, the game's own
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

} // namespace chromaquiz
