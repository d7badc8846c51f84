// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

namespace chromaquiz {

// Name, version, desktop id and icon of the running program, as the desktop sees them.
void identifyapplication();

} // namespace chromaquiz
