// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include "gamestate.h"

#include <QGroupBox>
#include <QPalette>
#include <QProxyStyle>

#include <array>
#include <cstdint>

class QRadioButton;
class QStyleOption;

namespace chromaquiz {

// Black or white, whichever contrasts more with the background: at least 4.58:1 on any. The
// window's every mark of the keyboard's focus is drawn in it.
[[nodiscard]] QColor inkfor(const QColor &background);

// Whether a control shows its focus: it has it, and the keyboard moved it in that window.
[[nodiscard]] bool showsfocus(const QStyleOption &option);

// Whether the palette's windows are lighter than their text.
[[nodiscard]] bool islight(const QPalette &palette);

// Draws the widget's text in the peg's display colour on a chip of white or black, whichever
// contrasts more with it (at least 4.58:1 on every peg colour), whatever the desktop's palette:
// some display colours cannot be read on a light window, others not on a dark one. On a dark
// desktop the white chips are toned down as far as their captions keep 4.5:1.
void paintpeg(QWidget &widget, PegColor intColor);

// The application's style, but for radio indicators: those it draws in black or white,
// whichever contrasts more with the widget's own background, so that a peg's option reads on
// its chip in any desktop palette (a palette's base colour may match the chip), and set in from
// the chip's edge so that the chip shows all round them. A click anywhere on the chip chooses.
class IndicatorStyle final : public QProxyStyle {
    Q_OBJECT

public:
    IndicatorStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    [[nodiscard]] QRect subElementRect(SubElement element, const QStyleOption *option,
                                       const QWidget *widget) const override;
};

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
