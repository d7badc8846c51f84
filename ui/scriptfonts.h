// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFontDatabase>
#include <QLocale>
#include <QStringList>

class QFont;

namespace chromaquiz {

// The writing system of a language as fonts declare what they cover; Any where the game
// does not know it.
[[nodiscard]] QFontDatabase::WritingSystem writingsystem(const QLocale &language);

// Whether the system has a face for the language's writing system, so that no letter of
// it is drawn as a box.
[[nodiscard]] bool hasfontfor(const QLocale &language);

// The faces a language needs beside the game's own, most wanted first: Han in the form of
// that language, whatever the desktop's locale, and a face for a script the game's face
// lacks. Empty for the languages the game's face writes by itself.
[[nodiscard]] QStringList scriptfamilies(const QLocale &language);

// Where the font's face does not write the script of the language the game speaks, puts in
// its place the first of that language's faces that the system has and that writes it.
void usescriptface(QFont &font);

} // namespace chromaquiz
