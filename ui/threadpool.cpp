// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "threadpool.h"

#include <QThreadPool>

namespace chromaquiz {

void sparethreads()
{
    // Qt 6.4 splits large fills, such as the frames' border image, across the global thread
    // pool, whose threads start for the first paint and idle after it; one does the same work
    // and spares 128 KiB of the game's own memory. Later Qt fills on a pool of its own.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

} // namespace chromaquiz
