# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# Fails when the binary needs a shared library of a toolkit or a windowing system.
execute_process(COMMAND ${UNTRANSLATED} readelf --dynamic ${BINARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "readelf could not read ${BINARY}")
endif()
string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${dynamic}")
if(NOT needed)
    message(FATAL_ERROR "no shared libraries listed for ${BINARY}: cannot judge it")
endif()
foreach(library IN LISTS needed)
    if(library MATCHES "Qt|libX|xcb|gtk|wayland|GL")
        message(FATAL_ERROR "the engine's tests need a toolkit library: ${library}")
    endif()
endforeach()
message(STATUS "needs only: ${needed}")
