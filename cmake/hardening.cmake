# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# Hardening every build of ours gets, `make run` included: what Debian's dpkg-buildflags
# gives its own packages, plus stack-clash and control-flow protection (branch protection
# on AArch64), each where the compiler has it. The sanitizer build goes without: its
# run-time checks memory itself, and fortified libc calls would hide accesses from it.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

function(chromaquiz_harden target)
    foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection -mbranch-protection=standard)
        string(MAKE_C_IDENTIFIER "CHROMAQUIZ_HAS${flag}" supported)
        check_cxx_compiler_flag(${flag} ${supported})
        if(${supported})
            target_compile_options(${target} INTERFACE ${flag})
        endif()
    endforeach()
    target_compile_options(${target} INTERFACE -Wformat -Werror=format-security)

    # Fortify works only with optimisation, and a second definition of the macro is a
    # warning, so it is added only where the given flags leave it out.
    set(given "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE} ${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
    if(NOT "${given} ${CMAKE_CXX_FLAGS_MINSIZEREL}" MATCHES "_FORTIFY_SOURCE")
        target_compile_definitions(${target} INTERFACE
            $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
    endif()

    target_link_options(${target} INTERFACE LINKER:-z,relro,-z,now)
    check_pie_supported(LANGUAGES CXX)
    set_property(TARGET ${target} PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)
endfunction()

# The same build from any folder gives the same bytes: no absolute source or build path
# goes into the objects' debug information or file-name macros.
function(chromaquiz_map_build_paths target)
    target_compile_options(${target} INTERFACE
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
        -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endfunction()
