// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "fontpreload.h"

#include <dlfcn.h>

#include <bit>
#include <system_error>

namespace chromaquiz {

FontPreload::FontPreload(Load load)
{
    if (load == nullptr) {
        return;
    }
    try {
        loader = std::jthread([load] { load(); });
    } catch (const std::system_error &) {
        // No thread to spare.
    }
}

void FontPreload::wait()
{
    if (loader.joinable()) {
        loader.join();
    }
}

FontPreload::Load fontconfigload()
{
    return std::bit_cast<FontPreload::Load>(dlsym(RTLD_DEFAULT, "FcInit"));
}

} // namespace chromaquiz
