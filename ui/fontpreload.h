#pragma once

#include <thread>

namespace chromaquiz {

// Loads the system's font configuration on a thread of its own while the toolkit connects
// to the display. Reading it is the longest single step of start-up; the toolkit asks for
// it at the first font and then finds it loaded. Made before the application object,
// waited for before the first font is asked for.
class FontPreload {
public:
    FontPreload();

    void wait();

private:
    std::jthread loader;
};

} // namespace chromaquiz
