// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace chromaquiz {

// Whether a control shows its focus: it has it, and the keyboard moved it in that window.
[[nodiscard]] bool showsfocus(const QStyleOption &option);

// The application's style, but for radio indicators: those it draws in black or white,
// whichever contrasts more with the widget's own background, so that a peg's option reads on
// its chip in any desktop palette (a palette's base colour may match the chip), and set in from
// the chip's edge so that the chip shows all round them.
class IndicatorStyle final : public QProxyStyle {
    Q_OBJECT

public:
    IndicatorStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    [[nodiscard]] QRect subElementRect(SubElement element, const QStyleOption *option,
                                       const QWidget *widget) const override;
};

} // namespace chromaquiz
