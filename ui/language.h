#pragma once

#include <QStringList>
#include <QTranslator>

#include <memory>

class QCoreApplication;

namespace chromaquiz {

// The game's translation for the first of the given languages (as QLocale::uiLanguages()
// lists them, most wanted first) that it speaks. None when English, the game's own
// language, or C comes first, or when no language matches.
[[nodiscard]] std::unique_ptr<QTranslator> translatorfor(const QStringList &strLanguages);

// Puts the game in the desktop's language, if it speaks it; the application keeps the
// translation.
void installlanguage(QCoreApplication &app);

} // namespace chromaquiz
