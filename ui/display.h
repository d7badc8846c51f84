#pragma once

namespace chromaquiz {

// Whether the toolkit can hope to open a window: the environment names an X or Wayland
// display, or chooses a platform of its own. Without one the toolkit would abort.
[[nodiscard]] bool displayavailable();

} // namespace chromaquiz
