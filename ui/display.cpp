#include "display.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace chromaquiz {

bool displayavailable()
{
    constexpr std::array names{"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"};
    return std::ranges::any_of(names, [](const char *name) { return !qEnvironmentVariableIsEmpty(name); });
}

} // namespace chromaquiz
