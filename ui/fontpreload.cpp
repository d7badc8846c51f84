#include "fontpreload.h"

#include <dlfcn.h>
#include <malloc.h>

#include <bit>
#include <system_error>

namespace chromaquiz {

namespace {

// Fontconfig's FcInit, from the copy the toolkit has loaded already. Linking the program to
// it instead would move the library early in the order in which the loader looks up every
// symbol of every library: half a million instructions more at each start.
using FcInitFunction = int (*)();

FcInitFunction fcinit()
{
    return std::bit_cast<FcInitFunction>(dlsym(RTLD_DEFAULT, "FcInit"));
}

} // namespace

FontPreload::FontPreload()
{
    const FcInitFunction load = fcinit();
    if (load == nullptr) {
        return; // a toolkit without fontconfig
    }
#ifdef M_ARENA_MAX
    // One heap for all threads: the configuration is kept for the whole run, and read on a
    // thread of its own it would otherwise fill a second heap beside the main one.
    mallopt(M_ARENA_MAX, 1);
#endif
    try {
        loader = std::jthread([load] { load(); });
    } catch (const std::system_error &) {
        // No thread to spare: the toolkit reads the configuration itself, as it would anyway.
    }
}

void FontPreload::wait()
{
    if (loader.joinable()) {
        loader.join();
    }
}

} // namespace chromaquiz
