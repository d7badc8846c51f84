// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

namespace chromaquiz {

// Keeps Qt's global thread pool to one thread, as the program runs; called before the
// window's first paint.
void sparethreads();

} // namespace chromaquiz
