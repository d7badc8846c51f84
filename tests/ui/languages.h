// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include "language.h"

#include <QDir>
#include <QStringList>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <utility>

// The languages the game speaks, for the tests that go through each of them.
namespace chromaquiz::testing {

// While it lives, the game speaks the language as translatorfor picks it.
struct Speaking {
    bool translated = false; // English has no translation

    explicit Speaking(const QString &strLanguage)
    {
        std::unique_ptr<QTranslator> found = translatorfor({strLanguage});
        translated = found != nullptr;
        speak(std::move(found));
    }
    Speaking(const Speaking &) = delete;
    Speaking &operator=(const Speaking &) = delete;
    ~Speaking() { speak(nullptr); }
};

// The languages of the translations the program carries, as their files name them.
inline QStringList translations()
{
    QStringList languages;
    for (const QString &file : QDir(":/i18n").entryList()) {
        languages << file.section('.', 0, 0).section('_', 1);
    }
    return languages;
}

// Every language the game speaks: English, its own, and those it carries.
inline QStringList spokenlanguages()
{
    return QStringList{"en"} + translations();
}

// A row for each of the languages, named after it.
inline void languagerows(const QStringList &languages)
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages) {
        QTest::newRow(language.toLatin1().constData()) << language;
    }
}

} // namespace chromaquiz::testing
