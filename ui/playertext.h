#pragma once

#include "gamestate.h"

#include <QString>

#include <string>

namespace chromaquiz {

// The name of a peg colour in the player's language, as options, order labels and the
// revealed code show it.
[[nodiscard]] QString colorname(PegColor intColor);

// A message or hint line of the engine, which writes English, in the player's language.
// Text the engine does not write passes unchanged, and so does all of it in English.
[[nodiscard]] QString playertext(const std::string &strEngine);

} // namespace chromaquiz
