#include "pegstyle.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace chromaquiz {

namespace {

double channel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Every colour reaches at least 4.58:1 against black or against white.
QColor chipfor(const QColor &text)
{
    const QColor light(Qt::white);
    const QColor dark(Qt::black);
    return contrastratio(text, light) >= contrastratio(text, dark) ? light : dark;
}

} // namespace

QColor displaycolor(PegColor intColor)
{
    const auto bgr = pegcolors.at(static_cast<std::size_t>(intColor - 1)).display;
    return {static_cast<int>(bgr & 0xFFU), static_cast<int>((bgr >> 8U) & 0xFFU),
            static_cast<int>((bgr >> 16U) & 0xFFU)};
}

double contrastratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void paintpeg(QWidget &widget, PegColor intColor)
{
    const QColor text = displaycolor(intColor);
    QPalette palette = widget.palette();
    palette.setColor(widget.foregroundRole(), text);
    palette.setColor(widget.backgroundRole(), chipfor(text));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace chromaquiz
