// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

// The running program as the desktop sees it, and the toolkit's threads it keeps.
namespace chromaquiz {

// Name, version, desktop id and icon of the running program, as the desktop sees them.
void identifyapplication();

// Keeps Qt's global thread pool to one thread, as the program runs; called before the
// window's first paint.
void sparethreads();

} // namespace chromaquiz
