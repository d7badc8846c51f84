# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# Read by cpack before it builds the package. Stamps every file in the package with the
# time of the last commit, unless the caller chose a time, so that the same source gives
# the same package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git log -1 --format=%ct
                    WORKING_DIRECTORY "${CHROMAQUIZ_SOURCE_DIR}"
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND epoch)
        set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
    endif()
endif()
