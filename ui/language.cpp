// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "language.h"

#include "fonts.h"
#include "turnsequence.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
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

// The same names inside the sentence that reveals the code, where a language may write
// them otherwise than as a caption (in lower case, say): each its own text, told apart
// from the caption's by the second string.
using ColorInSentence = std::array<const char *, 2>;
constexpr std::array<ColorInSentence, intColors> sentencecolornames{{
    QT_TRANSLATE_NOOP3("engine", "Yellow", "in the sentence that reveals the code"),
    QT_TRANSLATE_NOOP3("engine", "Blue", "in the sentence that reveals the code"),
    QT_TRANSLATE_NOOP3("engine", "Red", "in the sentence that reveals the code"),
    QT_TRANSLATE_NOOP3("engine", "Green", "in the sentence that reveals the code"),
    QT_TRANSLATE_NOOP3("engine", "White", "in the sentence that reveals the code"),
}};
static_assert(std::equal(sentencecolornames.begin(), sentencecolornames.end(), colornames.begin(),
                         [](const ColorInSentence &name, std::string_view caption) { return name.at(0) == caption; }),
              "the names in the sentence are the captions' names");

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

// A text with a count in the form the count takes in the player's language. The count
// chooses the plural form only: the text writes it as %1, so that it comes in the digits of
// the game's language, where %Ln would take the system's locale.
QString count(const char *strEnglish, std::int16_t intCount)
{
    return QCoreApplication::translate(context, strEnglish, nullptr, intCount).arg(spokenlocale().toString(intCount));
}

// A table's entry for the colour, in the engine's order; none for a value that is no
// colour, whose name is empty as the engine's own is.
template <typename Entry> const Entry *entryfor(const std::array<Entry, intColors> &table, PegColor intColor)
{
    return intColor >= 1 && intColor <= intColors ? &table.at(static_cast<std::size_t>(intColor - 1)) : nullptr;
}

// The colour's name as the sentence that reveals the code writes it.
QString sentencecolorname(PegColor intColor)
{
    const ColorInSentence *name = entryfor(sentencecolornames, intColor);
    return name != nullptr ? QCoreApplication::translate(context, name->at(0), name->at(1)) : QString();
}

// The names of the translations a reader of the desktop's language reads, best first: the
// name as the desktop writes it, for a bare "pt" is Portugal's Portuguese, as the desktops'
// catalogues have it, where QLocale reads Brazil's; the language of the locale's country; the
// language alone; the language as it is written in that script where it is most spoken (Hong
// Kong's Chinese is Traditional, as Taiwan's is, and "zh" further down the desktop's list
// would bring the mainland's Simplified); then a sister language its readers read as well.
// Each name exactly, so that neither Portugal nor Brazil is taken for the other.
QStringList readable(const QString &strLanguage, const QLocale &locale)
{
    QStringList names{QString(strLanguage).replace(u'-', u'_'), locale.name(),
                      QLocale::languageToCode(locale.language()),
                      QLocale(locale.language(), locale.script(), QLocale::AnyTerritory).name()};
    if (locale.language() == QLocale::NorwegianNynorsk) {
        names << QLocale::languageToCode(QLocale::NorwegianBokmal);
    }
    return names;
}

// Where the program carries the translation of that name.
QString translationpath(const QString &strName)
{
    return QStringLiteral(":/i18n/chromaquiz_%1.qm").arg(strName);
}

// The names of the translations the desktop's languages would take, in the desktop's order,
// up to a language that is English or no language, which the game speaks untranslated.
QStringList desktopnames(const QStringList &strLanguages)
{
    QStringList names;
    for (const QString &strLanguage : strLanguages) {
        if (strLanguage == QLatin1String("C") || strLanguage == QLatin1String("POSIX")) {
            break;
        }
        const QLocale locale(strLanguage);
        if (locale.language() == QLocale::English) {
            break;
        }
        // QLocale makes an unknown name the C locale: try the next language.
        if (locale.language() != QLocale::C) {
            names << readable(strLanguage, locale);
        }
    }
    return names;
}

// The languages the desktop asks for, most wanted first, as it writes them: LANGUAGE's list,
// else the locale of messages (LC_ALL, LC_MESSAGES, then LANG), without its character set
// or modifier. Qt's own list (QLocale::uiLanguages()) from Qt 6.11 on puts each name's
// likely region before it, so that a bare "pt" reads "pt-BR" first and could no longer be
// told from Brazil's Portuguese.
QStringList desktoplanguages()
{
    QStringList languages = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!languages.isEmpty()) {
            break;
        }
        if (const QString locale = qEnvironmentVariable(variable); !locale.isEmpty()) {
            languages << locale;
        }
    }
    for (QString &language : languages) {
        language = language.section(u'.', 0, 0).section(u'@', 0, 0);
    }
    return languages;
}

} // namespace

std::unique_ptr<QTranslator> translatorfor(const QStringList &strLanguages)
{
    const QStringList names = desktopnames(strLanguages);
    const auto found =
        std::ranges::find_if(names, [](const QString &name) { return QFile::exists(translationpath(name)); });
    auto translator = std::make_unique<QTranslator>();
    return found != names.end() && translator->load(translationpath(*found)) ? std::move(translator) : nullptr;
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
    std::unique_ptr<QTranslator> translator = translatorfor(desktoplanguages());
    // Boxes for letters would tell the player nothing: English, which every face writes,
    // serves better.
    if (translator && !hasfontfor(QLocale(translator->language()))) {
        std::fprintf(stderr, "chromaquiz: no font on this system writes %s; playing in English\n",
                     qPrintable(QLocale::languageToString(QLocale(translator->language()).language())));
        return;
    }
    speak(std::move(translator));
}

QString colorname(PegColor intColor)
{
    const char *const *name = entryfor(colornames, intColor);
    return name != nullptr ? translated(*name) : QString();
}

QString hinttext(std::int16_t intPCorrect, std::int16_t intCCorrect)
{
    //: The first half of a hint line: how many pegs have the right colour in the right
    //: place, %1. With the second half it must fit 169 pixels.
    const QString pegs = count(QT_TRANSLATE_N_NOOP("engine", "Pegs correct: %1"), intPCorrect);
    //: The second half of a hint line: how many pegs have a right colour wherever they
    //: are, %1.
    const QString colors = count(QT_TRANSLATE_N_NOOP("engine", "Colors Correct: %1"), intCCorrect);
    //: A hint line: its first half, %1, then its second, %2, parted as the language parts
    //: two short statements.
    constexpr std::array<const char *, 2> line = QT_TRANSLATE_NOOP3("engine", "%1 %2", "the two halves of a hint line");
    return QCoreApplication::translate(context, line.at(0), line.at(1)).arg(pegs, colors) + QStringLiteral("\r\n");
}

QString revealtext(const GameState &state)
{
    //: The message that reveals the code: the colours of the first, second and third peg,
    //: in the order the frames stand, which in a right-to-left language is right to left.
    //: The names go in as they are, so prefer a form that puts no ending or particle after
    //: them (in Korean "정답: %1, %2, %3").
    return translated(QT_TRANSLATE_NOOP("engine", "The correct answer was, %1, %2, %3"))
        .arg(sentencecolorname(state.intAnswer1), sentencecolorname(state.intAnswer2),
             sentencecolorname(state.intAnswer3));
}

QString messagetext(const std::string &strMessage)
{
    const auto *const message =
        std::ranges::find_if(messages, [&strMessage](std::string_view strEnglish) { return strEnglish == strMessage; });
    return message != messages.end() ? translated(*message) : QString::fromStdString(strMessage);
}

QString helptext()
{
    const auto help = [](const char *strEnglish) {
        return QCoreApplication::translate("help", strEnglish);
    };
    const QStringList paragraphs{
        //: The help box's heading.
        help(QT_TRANSLATE_NOOP("help", "How to play")),
        help(QT_TRANSLATE_NOOP("help", "The game hides a code of three coloured pegs. Choose a colour for each peg, "
                                       "then press Check Guess.")),
        //: Name the two counts as the hint line does in your language, without the colon.
        help(QT_TRANSLATE_NOOP("help", "Each check that does not win adds a hint line. Pegs correct counts the pegs "
                                       "of your guess that have the right colour in the right place. Colors Correct "
                                       "counts the pegs of your guess whose colour is in the code, wherever they "
                                       "stand; a peg in its right place counts in both.")),
        //: "Last Guess" is the warning's own text.
        help(QT_TRANSLATE_NOOP("help", "You have ten checks. After the ninth the game warns you with Last Guess; a "
                                       "tenth that misses shows the code and ends the game, as giving up does.")),
        //: %1 is the version.
        help(QT_TRANSLATE_NOOP("help", "Chromaquiz %1, free software under the MIT licence."))
            .arg(QStringLiteral(CHROMAQUIZ_VERSION)),
    };
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace chromaquiz
