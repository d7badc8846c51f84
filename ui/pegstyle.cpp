// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "pegstyle.h"

#include "colorscheme.h"
#include "contrast.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace chromaquiz {

namespace {

QColor frombgr(std::uint32_t bgr)
{
    return {static_cast<int>(bgr & 0xFFU), static_cast<int>((bgr >> 8U) & 0xFFU),
            static_cast<int>((bgr >> 16U) & 0xFFU)};
}

// Whether every peg colour that stands on a white chip keeps 4.5:1 on the given one.
bool carrieswhitescaptions(const QColor &chip)
{
    return std::all_of(pegcolors.begin(), pegcolors.end(), [&chip](const PegColorInfo &peg) {
        const QColor caption = displaycolor(peg.value);
        return inkfor(caption) != QColor(Qt::white) || contrastratio(caption, chip) >= 4.5;
    });
}

// Pure white glares beside a dark window: there the white chips are mixed towards the
// window's colour as far as their captions stay legible. Their indicators, black, stand out
// from any chip light enough for the captions.
QColor whitechip(const QPalette &desktop)
{
    if (islight(desktop)) {
        return Qt::white;
    }
    const QColor window = desktop.color(QPalette::Window);
    QColor chip = Qt::white;
    for (int intStep = 1; intStep <= 255; ++intStep) {
        const auto mix = [intStep](int intTo) {
            return 255 - (255 - intTo) * intStep / 255;
        };
        const QColor next(mix(window.red()), mix(window.green()), mix(window.blue()));
        if (!carrieswhitescaptions(next)) {
            break;
        }
        chip = next;
    }
    return chip;
}

QColor chipfor(const QColor &caption)
{
    const QColor ink = inkfor(caption);
    return ink == QColor(Qt::white) ? whitechip(QApplication::palette()) : ink;
}

} // namespace

QColor displaycolor(PegColor intColor)
{
    return frombgr(pegcolors.at(static_cast<std::size_t>(intColor - 1)).display);
}

void paintpeg(QWidget &widget, PegColor intColor)
{
    // The roles set here are all the palette holds: the widget takes the rest from its parent.
    QPalette palette;
    palette.setColor(widget.foregroundRole(), displaycolor(intColor));
    palette.setColor(widget.backgroundRole(), chipfor(displaycolor(intColor)));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace chromaquiz
