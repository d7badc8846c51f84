#include "pegstyle.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <array>
#include <vector>

namespace chromaquiz {

namespace {

// x to the power 1/5, for 0 < x <= 1, by Newton's steps from 1: std::pow is no constexpr.
constexpr double fifthroot(double x)
{
    double root = 1.0;
    for (int step = 0; step < 64; ++step) {
        root = (4.0 * root + x / (root * root * root * root)) / 5.0;
    }
    return root;
}

// An sRGB channel, 0 to 255, in linear light as WCAG 2 defines it.
constexpr double linear(std::uint32_t value)
{
    const double c = static_cast<double>(value) / 255.0;
    if (c <= 0.04045) {
        return c / 12.92;
    }
    const double x = (c + 0.055) / 1.055;
    return x * x * fifthroot(x * x); // x to the power 2.4
}

constexpr double luminance(std::uint32_t bgr)
{
    return 0.2126 * linear(bgr & 0xFFU) + 0.7152 * linear((bgr >> 8U) & 0xFFU) + 0.0722 * linear((bgr >> 16U) & 0xFFU);
}

constexpr std::uint32_t white = 0x00FFFFFF;
constexpr std::uint32_t black = 0x00000000;

// White or black, whichever contrasts more with the colour; every peg colour reaches at
// least 4.58:1 on its chip.
constexpr std::uint32_t chipfor(std::uint32_t bgr)
{
    const double l = luminance(bgr);
    return (luminance(white) + 0.05) / (l + 0.05) >= (l + 0.05) / (luminance(black) + 0.05) ? white : black;
}

// The chips depend on the fixed colours alone, so the program never works them out.
constexpr auto chips = [] {
    std::array<std::uint32_t, intColors> table{};
    for (const PegColorInfo &peg : pegcolors) {
        table.at(static_cast<std::size_t>(peg.value - 1)) = chipfor(peg.display);
    }
    return table;
}();

QColor frombgr(std::uint32_t bgr)
{
    return {static_cast<int>(bgr & 0xFFU), static_cast<int>((bgr >> 8U) & 0xFFU),
            static_cast<int>((bgr >> 16U) & 0xFFU)};
}

} // namespace

QColor displaycolor(PegColor intColor)
{
    return frombgr(pegcolors.at(static_cast<std::size_t>(intColor - 1)).display);
}

namespace {

// The palette that sets only a peg's text and chip colours, made once for each pair of roles
// and colour: fifteen options and three order labels take theirs from a handful.
QPalette pegpalette(QPalette::ColorRole text, QPalette::ColorRole chip, PegColor intColor)
{
    struct Made {
        QPalette::ColorRole text;
        QPalette::ColorRole chip;
        PegColor color;
        QPalette palette;
    };
    static std::vector<Made> made;
    const auto found = std::ranges::find_if(
        made, [&](const Made &m) { return m.text == text && m.chip == chip && m.color == intColor; });
    if (found != made.end()) {
        return found->palette;
    }
    QPalette palette;
    palette.setColor(text, displaycolor(intColor));
    palette.setColor(chip, frombgr(chips.at(static_cast<std::size_t>(intColor - 1))));
    made.push_back({text, chip, intColor, palette});
    return palette;
}

} // namespace

void paintpeg(QWidget &widget, PegColor intColor)
{
    // The roles set here are all the palette holds: the widget takes the rest from its
    // parent, as before.
    widget.setPalette(pegpalette(widget.foregroundRole(), widget.backgroundRole(), intColor));
    widget.setAutoFillBackground(true);
}

} // namespace chromaquiz
