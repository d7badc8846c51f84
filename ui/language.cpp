// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "language.h"

#include "turnsequence.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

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

// The writing system of a language as fonts declare what they cover; Any where the game
// does not know it.
QFontDatabase::WritingSystem writingsystem(const QLocale &language)
{
    switch (language.script()) {
    case QLocale::LatinScript:
        // Vietnamese stacks two marks on a letter, which a face with only Western Latin lacks.
        return language.language() == QLocale::Vietnamese ? QFontDatabase::Vietnamese : QFontDatabase::Latin;
    case QLocale::GreekScript:
        return QFontDatabase::Greek;
    case QLocale::CyrillicScript:
        return QFontDatabase::Cyrillic;
    case QLocale::ArabicScript:
        return QFontDatabase::Arabic;
    case QLocale::HebrewScript:
        return QFontDatabase::Hebrew;
    case QLocale::DevanagariScript:
        return QFontDatabase::Devanagari;
    case QLocale::BengaliScript:
        return QFontDatabase::Bengali;
    case QLocale::ThaiScript:
        return QFontDatabase::Thai;
    case QLocale::JapaneseScript:
        return QFontDatabase::Japanese;
    case QLocale::SimplifiedHanScript:
        return QFontDatabase::SimplifiedChinese;
    case QLocale::TraditionalHanScript:
        return QFontDatabase::TraditionalChinese;
    case QLocale::KoreanScript:
        return QFontDatabase::Korean;
    default:
        return QFontDatabase::Any;
    }
}

// Whether the system has a face for the language's writing system, so that no letter of
// it is drawn as a box.
bool hasfontfor(const QLocale &language)
{
    const QFontDatabase::WritingSystem system = writingsystem(language);
    return system == QFontDatabase::Any || !QFontDatabase::families(system).isEmpty();
}

// The faces a language needs beside the game's own, most wanted first: Han in the form of
// that language, whatever the desktop's locale, and a face for a script the game's face
// lacks. Empty for the languages the game's face writes by itself.
QStringList scriptfamilies(const QLocale &language)
{
    // Noto's CJK faces first, as Debian's fonts-noto-cjk has them; then the faces of the
    // smaller packages that cover the language. For Indic and Thai first the faces that have
    // Latin letters too, for the access keys: Noto's have none (Thai not even digits), so a
    // caption in them would be pieced from two faces.
    switch (writingsystem(language)) {
    case QFontDatabase::Japanese:
        return {"Noto Sans CJK JP", "IPAPGothic", "IPAGothic", "WenQuanYi Micro Hei"};
    case QFontDatabase::SimplifiedChinese:
        return {"Noto Sans CJK SC", "WenQuanYi Micro Hei", "WenQuanYi Zen Hei"};
    case QFontDatabase::TraditionalChinese:
        return {"Noto Sans CJK TC", "WenQuanYi Micro Hei", "WenQuanYi Zen Hei"};
    case QFontDatabase::Korean:
        return {"Noto Sans CJK KR", "NanumGothic", "UnDotum", "WenQuanYi Micro Hei"};
    case QFontDatabase::Arabic:
        return {"DejaVu Sans", "Noto Sans Arabic UI", "Noto Sans Arabic"};
    case QFontDatabase::Hebrew:
        return {"DejaVu Sans", "Noto Sans Hebrew"};
    case QFontDatabase::Devanagari:
        return {"Lohit Devanagari", "Noto Sans Devanagari"};
    case QFontDatabase::Bengali:
        return {"Likhan", "Noto Sans Bengali"};
    case QFontDatabase::Thai:
        return {"Loma", "Garuda", "Waree", "Noto Sans Thai"};
    default:
        return {};
    }
}

// Where the font's face does not write the script of the language the game speaks, puts in
// its place the first of that language's faces that the system has and that writes it.
void usescriptface(QFont &font)
{
    const QLocale language = spokenlocale();
    const QFontDatabase::WritingSystem system = writingsystem(language);
    const auto writes = [system](const QString &family) {
        return QFontDatabase::writingSystems(family).contains(system);
    };
    const QStringList own = font.families();
    if (!own.isEmpty() && writes(own.first())) {
        return;
    }
    // One face, not a list: for a font of several families Qt asks fontconfig for fallback
    // faces each time it loads one of them, for a font of one only when a letter is missing
    // (6 M instructions of the start-up in Arabic, 12 M in Japanese, Qt 6.4). The script's
    // face has Latin letters and digits too, so each caption is drawn in that one face.
    const QStringList faces = scriptfamilies(language);
    const auto face = std::ranges::find_if(faces, writes);
    if (face != faces.end()) {
        font.setFamilies({*face});
    }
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

// The first of these the system has; empty for none, leaving the desktop's sans-serif.
const QString &gamefamily()
{
    static const QString family = [] {
        // The installed families as they are: asking for each name would have fontconfig
        // resolve it as an alias, which costs more than the whole list.
        const QStringList installed = QFontDatabase::families();
        for (const char *candidate : {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo",
                                      "Nimbus Sans", "Arial", "Helvetica"}) {
            QString name = QString::fromLatin1(candidate);
            if (installed.contains(name, Qt::CaseInsensitive)) {
                return name;
            }
        }
        return QString();
    }();
    return family;
}

// The layout is drawn in pixels for 8.25 pt at 96 dpi, which is 11 px.
constexpr double layoutpoints = 8.25;
constexpr double layoutdpi = 96;

// The size in points that gives the font the layout's pixels: 11 px whatever the desktop's
// font dpi, since the window's pixels do not grow with it (they do where the toolkit scales
// the whole window, and then the dpi it reports stays 96). A face wider than the layout's own
// is made smaller until a sample of text is no wider than there, so that captions and hint
// lines still fit. The layout's own faces have its widths, and the script faces that take
// their place are checked caption by caption by the tests: neither is measured, which would
// load the face before the window is first painted.
double gamepointsize(const QFont &font)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : layoutdpi;
    QFont sized(font);
    sized.setPointSizeF(layoutpoints * layoutdpi / dpi);
    if (!gamefamily().isEmpty()) {
        return sized.pointSizeF();
    }
    const QString sample = QStringLiteral("The quick brown fox jumps over the lazy dog: 0123456789!");
    // The sample's width in pixels in the layout's face (Liberation Sans, Arimo and Nimbus Sans
    // share their widths) at 11 px, with 1 % for hinting.
    const double allowed = (font.bold() ? 306.5 : 287.6) * 1.01;
    for (int step = 0; step < 10 && QFontMetricsF(sized).horizontalAdvance(sample) > allowed; ++step) {
        sized.setPointSizeF(sized.pointSizeF() * 0.97);
    }
    return sized.pointSizeF();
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

QFont gamefont(QFont::Weight weight)
{
    QFont font;
    if (!gamefamily().isEmpty()) {
        font.setFamily(gamefamily());
    }
    usescriptface(font);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(weight);
    font.setPointSizeF(gamepointsize(font));
    return font;
}

} // namespace chromaquiz
