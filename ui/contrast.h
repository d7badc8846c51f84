// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

namespace chromaquiz {

// WCAG 2 contrast ratio of two colours, 1 to 21.
[[nodiscard]] double contrastratio(const QColor &a, const QColor &b);

// Black or white, whichever contrasts more with the background: at least 4.58:1 on any.
[[nodiscard]] QColor inkfor(const QColor &background);

} // namespace chromaquiz
