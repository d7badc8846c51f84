// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace chromaquiz {

namespace {

// WCAG 2 relative luminance.
double luminance(const QColor &c)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double contrastratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor inkfor(const QColor &background)
{
    return contrastratio(background, Qt::black) >= contrastratio(background, Qt::white) ? Qt::black : Qt::white;
}

} // namespace chromaquiz
