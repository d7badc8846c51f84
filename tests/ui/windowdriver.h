// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include "enginefakes.h"
#include "frmchromaquiz.h"
#include "hintlog.h"
#include "scoring.h"

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

// Drives the real window as a player would, for the window's tests.
namespace chromaquiz::testing {

inline const QStringList colornames{"Yellow", "Blue", "Red", "Green", "White"};

inline PegColor colorvalue(const QString &name)
{
    return static_cast<PegColor>(colornames.indexOf(name) + 1);
}

// The scripted draws give the code Red, Blue, Green.
inline float drawfor(PegColor peg)
{
    return (static_cast<float>(peg) - 0.5F) / 5.0F;
}

// The window with the code Red, Blue, Green, or with a code from the given source.
struct Game {
    ScriptedRandom random{{drawfor(Red), drawfor(Blue), drawfor(Green)}};
    std::unique_ptr<frmChromaquiz> window;

    Game() : window(std::make_unique<frmChromaquiz>(random)) {}
    explicit Game(RandomSource &source) : window(std::make_unique<frmChromaquiz>(source)) {}

    template <typename T> [[nodiscard]] T *get(const QString &name) const
    {
        auto *widget = window->findChild<T *>(name);
        if (widget == nullptr) {
            qFatal("no %s", qPrintable(name));
        }
        return widget;
    }
    [[nodiscard]] QString hints() const { return get<HintLog>("lblHints")->text(); }
    [[nodiscard]] QStringList order() const
    {
        return {get<QLabel>("lblO1")->text(), get<QLabel>("lblO2")->text(), get<QLabel>("lblO3")->text()};
    }
    void click(const QString &name) const
    {
        auto *widget = get<QWidget>(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, clickpoint(*widget));
    }
    // An option on its indicator, which stands on the right in a right-to-left language;
    // anything else a little inside its left edge.
    [[nodiscard]] static QPoint clickpoint(const QWidget &widget)
    {
        if (const auto *option = qobject_cast<const QRadioButton *>(&widget)) {
            QStyleOptionButton style;
            style.initFrom(option);
            return option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option).center();
        }
        return {6, widget.height() / 2};
    }
    void choose(const QStringList &guess) const
    {
        for (int i = 0; i < guess.size(); ++i) {
            click(QStringLiteral("opt%1%2").arg(guess.at(i)).arg(i + 1));
        }
    }
    [[nodiscard]] bool ended() const { return !window->isVisible(); }
    [[nodiscard]] bool show() const
    {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
};

// A guess that scores the given figures against the window's code, Red, Blue, Green.
inline QStringList guessscoring(std::int16_t intPegs, std::int16_t intColours)
{
    for (const QString &a : colornames) {
        for (const QString &b : colornames) {
            for (const QString &c : colornames) {
                GameState state = withcode(Red, Blue, Green);
                guess(state, colorvalue(a), colorvalue(b), colorvalue(c));
                std::int16_t intP = 0;
                checkpegs(state, intP);
                std::int16_t intC = 0;
                checkcolors(state, intC);
                if (intP == intPegs && intC == intColours) {
                    return {a, b, c};
                }
            }
        }
    }
    qFatal("no guess scores %d, %d", intPegs, intColours);
}

// The pixels of the window on the screen, as its backing store holds them, that differ from
// the window drawn whole afresh.
inline qsizetype differingonscreen(QWidget &window)
{
    const QImage onscreen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (onscreen.size() != drawn.size()) {
        return qsizetype{drawn.width()} * drawn.height();
    }
    qsizetype differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            differing += onscreen.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

// Presses the keys in turn on the focused widget; "=optRed2" chooses that option from code.
// Like a window manager, it gives the window back the focus a message box took.
inline void press(const Game &game, const QString &keys)
{
    if (!game.window->isActiveWindow()) {
        game.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game.window.get()));
    }
    for (const QString &key : keys.split(' ', Qt::SkipEmptyParts)) {
        if (key.startsWith('=')) {
            game.get<QRadioButton>(key.mid(1))->setChecked(true);
            continue;
        }
        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        // A letter or digit goes as a keyboard sends it, with its text: Qt's test keys know
        // only those of ASCII.
        const auto code = static_cast<char32_t>(combination.key());
        if (QChar::isLetterOrNumber(code)) {
            const QString text = QString::fromUcs4(&code, 1).toLower();
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), combination.key(), text,
                                combination.keyboardModifiers());
        } else {
            QTest::keyClick(QApplication::focusWidget(), combination.key(), combination.keyboardModifiers());
        }
    }
}

} // namespace chromaquiz::testing
