# The Windows build's tests: GoogleTest built here with MinGW, and every test program run under
# Wine (the toolchain file's CMAKE_CROSSCOMPILING_EMULATOR) in a Wine prefix of its own, made
# afresh by the first test of each run and shut down by the last.

# Debian's libgtest-dev ships GoogleTest's sources; its pthread use is not needed here.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(FATAL_ERROR "The Windows tests run under Wine: install wine and wine64")
endif()

set(DISC_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
# A Russian user locale makes Wine answer as Russian Windows (code page 1251); Mono and Gecko,
# which a new prefix would offer to install, are not wanted; no display unless a test has one.
set(DISC_WINE_ENVIRONMENT
    WINEPREFIX=${DISC_WINE_PREFIX}
    WINEDEBUG=-all
    LC_ALL=ru_RU.UTF-8
    "WINEDLLOVERRIDES=mscoree,mshtml="
)

add_test(NAME win32.wine-prefix
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/wine-prefix.sh start ${DISC_WINE_PREFIX})
set_tests_properties(win32.wine-prefix PROPERTIES
    FIXTURES_SETUP wine ENVIRONMENT "${DISC_WINE_ENVIRONMENT}"
    ENVIRONMENT_MODIFICATION DISPLAY=unset:)
add_test(NAME win32.wine-prefix-end
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/wine-prefix.sh stop ${DISC_WINE_PREFIX})
set_tests_properties(win32.wine-prefix-end PROPERTIES
    FIXTURES_CLEANUP wine ENVIRONMENT "${DISC_WINE_ENVIRONMENT}")

# Runs the GoogleTest program `target` under Wine as the test `name`. Its data paths are given
# as Wine sees the Linux file system (drive Z:).
function(disc_add_windows_test name target)
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES
        FIXTURES_REQUIRED wine ENVIRONMENT "${DISC_WINE_ENVIRONMENT}"
        ENVIRONMENT_MODIFICATION DISPLAY=unset:)
endfunction()
