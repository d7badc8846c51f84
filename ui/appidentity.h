#pragma once

namespace chromaquiz {

// Name, version and desktop id of the running program, as the desktop sees them.
void identifyapplication();

} // namespace chromaquiz
