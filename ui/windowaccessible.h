#pragma once

namespace chromaquiz {

// Makes screen readers meet the game's window as a window (a frame), so that they
// announce its title, rather than as a plain panel.
void installwindowaccessible();

} // namespace chromaquiz
