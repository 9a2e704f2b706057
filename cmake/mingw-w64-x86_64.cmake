# Cross build for 64-bit Windows on a Debian host, with the MinGW-w64 toolchain of POSIX threads
# (g++-mingw-w64-x86-64-posix). Test programs run under wine (wine64), from a wine prefix inside the
# build tree.
#
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(RUVO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${RUVO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RUVO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${RUVO_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW-w64 tree only; programs (javac, jar) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${RUVO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's wine64 package installs its loader outside PATH; the wine package adds /usr/bin/wine.
find_program(RUVO_WINE NAMES wine wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(RUVO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${RUVO_WINE})
endif()
