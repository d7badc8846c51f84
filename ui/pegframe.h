// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include "gamestate.h"

#include <QGroupBox>

#include <array>
#include <cstdint>

class QRadioButton;
class QStyle;

namespace chromaquiz {

// A frame of five colour options for one peg. For the keyboard it is one stop that is
// entered at the chosen option, whether Tab or the frame's access key leads there; the option
// that has the keyboard's focus is ringed.
class PegFrame final : public QGroupBox {
    Q_OBJECT

public:
    // The options are drawn in the given style, which the caller keeps for the frame's life.
    PegFrame(std::int16_t intPeg, const QString &strCaption, const QFont &bold, QStyle *indicators, QWidget *parent);

    [[nodiscard]] QRadioButton *option(PegColor intColor) const;

signals:
    void colorchosen(chromaquiz::PegColor intColor);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void keeptabfocus(const QRadioButton *checked);
    void movechoice(const QObject *from, int intStep);
    [[nodiscard]] QRadioButton *checkedoption() const;
    [[nodiscard]] const QRadioButton *focusshown() const;

    std::array<QRadioButton *, intColors> options{};
};

} // namespace chromaquiz
