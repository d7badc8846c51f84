// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "scriptfonts.h"

#include "language.h"

#include <QFont>

#include <algorithm>

namespace chromaquiz {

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

bool hasfontfor(const QLocale &language)
{
    const QFontDatabase::WritingSystem system = writingsystem(language);
    return system == QFontDatabase::Any || !QFontDatabase::families(system).isEmpty();
}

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

} // namespace chromaquiz
