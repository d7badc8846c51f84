// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "language.h"

#include "scriptfonts.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cstdio>
#include <utility>

namespace chromaquiz {

namespace {

// Qt takes the direction of the whole application from this entry of the translation, in
// its own words; named here so that the translators' tools keep it. "LTR" or "RTL".
// The source text and Qt's own comment, which together name the entry.
[[maybe_unused]] constexpr std::array<const char *, 2> layoutdirection =
    QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                       "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
                       "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

// The application holds the one translation the game speaks, so that nothing else can
// disagree with it about the language.
QTranslator *spokentranslator()
{
    return QCoreApplication::instance()->findChild<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

std::unique_ptr<QTranslator> translatorfor(const QStringList &strLanguages)
{
    for (const QString &strLanguage : strLanguages) {
        if (strLanguage == QLatin1String("C") || strLanguage == QLatin1String("POSIX")) {
            return nullptr;
        }
        const QLocale locale(strLanguage);
        if (locale.language() == QLocale::English) {
            return nullptr;
        }
        // QLocale makes an unknown name the C locale: try the next language.
        if (locale.language() == QLocale::C) {
            continue;
        }
        // Then the language as it is written in that script where it is most spoken: Hong
        // Kong's Chinese is Traditional, as Taiwan's is, and "zh" further down the desktop's
        // list would bring the mainland's Simplified.
        const QLocale inscript(locale.language(), locale.script(), QLocale::AnyTerritory);
        for (const QLocale &candidate : {locale, inscript}) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(candidate, QStringLiteral("chromaquiz"), QStringLiteral("_"),
                                 QStringLiteral(":/i18n"))) {
                return translator;
            }
        }
    }
    return nullptr;
}

void speak(std::unique_ptr<QTranslator> translator)
{
    // Deleted, a translator leaves the application's translations by itself.
    delete spokentranslator();
    if (translator) {
        translator->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator.release());
    }
}

QLocale spokenlocale()
{
    const QTranslator *translator = spokentranslator();
    return translator != nullptr ? QLocale(translator->language()) : QLocale(QLocale::English);
}

void installlanguage()
{
    std::unique_ptr<QTranslator> translator = translatorfor(QLocale::system().uiLanguages());
    // Boxes for letters would tell the player nothing: English, which every face writes,
    // serves better.
    if (translator && !hasfontfor(QLocale(translator->language()))) {
        std::fprintf(stderr, "chromaquiz: no font on this system writes %s; playing in English\n",
                     qPrintable(QLocale::languageToString(QLocale(translator->language()).language())));
        return;
    }
    speak(std::move(translator));
}

} // namespace chromaquiz
