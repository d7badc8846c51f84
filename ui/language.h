// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <memory>

class QCoreApplication;

namespace chromaquiz {

// The game's translation for the first of the given languages (as QLocale::uiLanguages()
// lists them, most wanted first) that it speaks. None when English, the game's own
// language, or C comes first, or when no language matches.
[[nodiscard]] std::unique_ptr<QTranslator> translatorfor(const QStringList &strLanguages);

// The locale of the translation the game speaks, as the translation names it; English when
// it speaks none. Its numbers are written as this locale writes them, whatever the
// system's locale.
[[nodiscard]] QLocale spokenlocale();

// Puts the game in the desktop's language, if it speaks it; the application keeps the
// translation.
void installlanguage(QCoreApplication &app);

} // namespace chromaquiz
