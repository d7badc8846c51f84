// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include "gamestate.h"
#include "turnsequence.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class QLabel;
class QPushButton;

namespace chromaquiz {

class HintAnnouncer;
class HintLog;
class PegFrame;

// The game's one window: it turns the player's input into engine calls and the
// engine's calls into widget updates.
class frmChromaquiz final : public QWidget, public GameView {
    Q_OBJECT

public:
    // The random source only serves the start-up draw; the caller keeps it.
    explicit frmChromaquiz(RandomSource &random, QWidget *parent = nullptr);

    void showmessage(const std::string &strMessage) override;
    void appendhint(const std::string &strLine) override;
    void endprogram() override;

    [[nodiscard]] const GameState &state() const { return game; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setupcontrols();
    void setupfocus();
    void Form_Load(RandomSource &random);
    void opt_Click(std::int16_t intPeg, PegColor intColor);
    void cmdCheckGuess_Click();
    void cmdGiveUp_Click();
    void cmdExit_Click();
    void showhelp();
    void showbox(const QString &strText);
    [[nodiscard]] QString messagefor(const std::string &strMessage) const;
    [[nodiscard]] QString hintfor(const std::string &strLine) const;

    GameState game;
    QPushButton *cmdCheckGuess = nullptr;
    QPushButton *cmdGiveUp = nullptr;
    QPushButton *cmdExit = nullptr;
    HintLog *lblHints = nullptr;
    HintAnnouncer *announcer = nullptr;
    std::array<PegFrame *, intPegs> fraPeg{};
    std::array<QLabel *, intPegs> lblO{};
};

} // namespace chromaquiz
