# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# add_private_bus_test(NAME [ACCESSIBILITY] COMMAND ...): a test run on a session bus and
# in a runtime folder of its own, away from the desktop it was started from; ACCESSIBILITY
# has the accessibility bus up before the command starts.
function(add_private_bus_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "ACCESSIBILITY" "" "COMMAND")
    set(wait)
    if(arg_ACCESSIBILITY)
        set(wait --accessibility)
    endif()
    add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/with-private-bus ${wait} ${arg_COMMAND})
endfunction()
