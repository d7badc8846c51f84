// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "fonts.h"

#include "language.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

#include <dlfcn.h>

#include <algorithm>
#include <bit>
#include <system_error>

namespace chromaquiz {

namespace {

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
    case QLocale::GurmukhiScript:
        return QFontDatabase::Gurmukhi;
    case QLocale::GujaratiScript:
        return QFontDatabase::Gujarati;
    case QLocale::TamilScript:
        return QFontDatabase::Tamil;
    case QLocale::TeluguScript:
        return QFontDatabase::Telugu;
    case QLocale::KannadaScript:
        return QFontDatabase::Kannada;
    case QLocale::MalayalamScript:
        return QFontDatabase::Malayalam;
    case QLocale::ThaiScript:
        return QFontDatabase::Thai;
    case QLocale::GeorgianScript:
        return QFontDatabase::Georgian;
    case QLocale::KhmerScript:
        return QFontDatabase::Khmer;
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

// The faces a language needs beside the game's own, most wanted first: Han in the form of
// that language, whatever the desktop's locale, and a face for a script the game's face
// lacks. Empty for the languages the game's face writes by itself.
QStringList scriptfamilies(const QLocale &language)
{
    // Noto's CJK faces first, as Debian's fonts-noto-cjk has them; then the faces of the
    // smaller packages that cover the language. For Indic, Thai, Georgian and Khmer first the
    // faces that have Latin letters too, for the access keys: Noto's have none (Thai, Georgian
    // and Khmer not even digits), so a caption in them would be pieced from two faces.
    // Japanese first in IPA's TrueType faces, which fontconfig gives Japanese itself: a Noto
    // CJK face (CFF) costs about 0.6 MiB of the game's own memory for each weight it opens,
    // IPA's one face serves both. Korean first in Nanum's TrueType gothic, which has a bold of
    // its own and costs next to nothing when opened.
    switch (writingsystem(language)) {
    case QFontDatabase::Japanese:
        return {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "WenQuanYi Micro Hei"};
    case QFontDatabase::SimplifiedChinese:
        return {"Noto Sans CJK SC", "WenQuanYi Micro Hei", "WenQuanYi Zen Hei"};
    case QFontDatabase::TraditionalChinese:
        return {"Noto Sans CJK TC", "WenQuanYi Micro Hei", "WenQuanYi Zen Hei"};
    case QFontDatabase::Korean:
        return {"NanumGothic", "UnDotum", "Noto Sans CJK KR", "WenQuanYi Micro Hei"};
    case QFontDatabase::Arabic:
        // DejaVu Sans lacks letters that Urdu writes and Arabic and Persian do not (ے, ہ).
        // FreeSerif has them and Latin too; Harmattan's tables, which the shaper copies, made
        // the game's own memory 1.8 times the Qt window's.
        if (language.language() == QLocale::Urdu) {
            return {"FreeSerif", "Harmattan", "Noto Sans Arabic"};
        }
        return {"DejaVu Sans", "Noto Sans Arabic UI", "Noto Sans Arabic"};
    case QFontDatabase::Hebrew:
        return {"DejaVu Sans", "Noto Sans Hebrew"};
    case QFontDatabase::Devanagari:
        return {"Lohit Devanagari", "Noto Sans Devanagari"};
    case QFontDatabase::Bengali:
        return {"Likhan", "Noto Sans Bengali"};
    // Lohit's Gurmukhi, Gujarati, Tamil, Kannada and Malayalam faces have no Latin letters
    // (the last not even a colon): the faces with them first.
    case QFontDatabase::Gurmukhi:
        return {"FreeSans", "Lohit Gurmukhi", "Noto Sans Gurmukhi"};
    case QFontDatabase::Gujarati:
        // Rasa writes Gujarati and Latin too, but its shaping tables, which the shaper copies
        // in both weights, made the game's own memory 1.28 times the Qt window's; aakar's one
        // weight is small, and padmaa's Exit caption crowds its button.
        return {"aakar", "Rasa", "Lohit Gujarati", "Noto Sans Gujarati"};
    case QFontDatabase::Tamil:
        return {"Meera Inimai", "Lohit Tamil", "Noto Sans Tamil"};
    case QFontDatabase::Telugu:
        // Lohit's Telugu lines are too tall for nine in the hint log; Suravaram's leave a
        // button's caption 1 px from its frame.
        return {"Mallanna", "Lohit Telugu", "Noto Sans Telugu"};
    case QFontDatabase::Kannada:
        // No face Debian ships writes Kannada and Latin letters alike (Gubbi and Navilu have
        // none either), so the Kannada access keys are letters of the script.
        return {"Lohit Kannada", "Noto Sans Kannada"};
    case QFontDatabase::Malayalam:
        return {"Manjari", "Noto Sans Malayalam"};
    case QFontDatabase::Thai:
        return {"Loma", "Garuda", "Waree", "Noto Sans Thai"};
    case QFontDatabase::Georgian:
        return {"DejaVu Sans", "Noto Sans Georgian"};
    case QFontDatabase::Khmer:
        return {"Khmer OS System", "Noto Sans Khmer"};
    default:
        return {};
    }
}

// The size a face is drawn at beside the layout's faces: Khmer OS System's letters are as
// large at 10 px as the layout's at 11, and at 11 its vowel signs rise 13 px above the line,
// higher than its tall line centred in a 17-px option leaves room for.
double facescale(const QFont &font)
{
    return font.families().value(0) == QLatin1String("Khmer OS System") ? 10.0 / 11.0 : 1.0;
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
    // (Qt 6.4; what it cost is in bench/README.md's "Languages"). The script's
    // face has Latin letters and digits too, so each caption is drawn in that one face.
    const QStringList faces = scriptfamilies(language);
    const auto face = std::ranges::find_if(faces, writes);
    if (face != faces.end()) {
        font.setFamilies({*face});
    }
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

FontPreload::FontPreload(Load load)
{
    if (load == nullptr) {
        return;
    }
    try {
        loader = std::jthread([load] { load(); });
    } catch (const std::system_error &) {
        // No thread to spare.
    }
}

void FontPreload::wait()
{
    if (loader.joinable()) {
        loader.join();
    }
}

FontPreload::Load fontconfigload()
{
    return std::bit_cast<FontPreload::Load>(dlsym(RTLD_DEFAULT, "FcInit"));
}

// Whether the system has a face for the language's writing system, so that no letter of
// it is drawn as a box.
bool hasfontfor(const QLocale &language)
{
    const QFontDatabase::WritingSystem system = writingsystem(language);
    return system == QFontDatabase::Any || !QFontDatabase::families(system).isEmpty();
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
    font.setPointSizeF(gamepointsize(font) * facescale(font));
    return font;
}

} // namespace chromaquiz
