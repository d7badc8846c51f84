// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>

namespace chromaquiz {

// Answers the command line before any window exists: --help and --version print and
// give status 0, anything else the game does not take is refused with status 2; "--"
// ends the options. Gives nothing when the game is to start.
[[nodiscard]] std::optional<int> answercommandline(std::span<char *const> args);

} // namespace chromaquiz
