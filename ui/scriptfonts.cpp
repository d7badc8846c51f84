// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "scriptfonts.h"

#include "language.h"

#include <QFont>

namespace chromaquiz {

QFontDatabase::WritingSystem writingsystem(const QLocale &language)
{
    switch (language.script()) {
    case QLocale::LatinScript:
        return QFontDatabase::Latin;
    case QLocale::CyrillicScript:
        return QFontDatabase::Cyrillic;
    case QLocale::ArabicScript:
        return QFontDatabase::Arabic;
    case QLocale::HebrewScript:
        return QFontDatabase::Hebrew;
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

bool hasfontfor(const QLocale &language)
{
    const QFontDatabase::WritingSystem system = writingsystem(language);
    return system == QFontDatabase::Any || !QFontDatabase::families(system).isEmpty();
}

QStringList scriptfamilies(const QLocale &language)
{
    // Noto's CJK faces first, as Debian's fonts-noto-cjk has them; then the faces of the
    // smaller packages that cover the language.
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
    default:
        return {};
    }
}

void addscriptfamilies(QFont &font)
{
    const QLocale language = spokenlocale();
    const QStringList families = scriptfamilies(language);
    if (families.isEmpty()) {
        return;
    }
    // Where the layout's face does not write the script (Han, Hangul, Arabic), the script's
    // face goes first: it has Latin letters and digits too, so each caption is drawn in one
    // face, and Qt loads no fallback faces for the window, which costs the first paint about
    // a tenth of its instructions.
    const QStringList layout = font.families();
    const bool written =
        !layout.isEmpty() && QFontDatabase::writingSystems(layout.first()).contains(writingsystem(language));
    font.setFamilies(written ? layout + families : families + layout);
}

} // namespace chromaquiz
