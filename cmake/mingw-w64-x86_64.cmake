# Cross-building slau.exe for 64-bit Windows with Debian's mingw-w64 (the posix thread model,
# which the C++ library's threads need), tested under wine.
#   cmake --preset windows        (or -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(slau_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${slau_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${slau_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${slau_mingw}-windres)

# Libraries and headers come from the target's root only; programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${slau_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A program that needs only the system's DLLs: the C++ runtime, the threads and zlib are linked
# in.
# The main thread gets the 8 MiB of stack it has on Linux, not Windows' 1 MiB: the displays and
# workspaces some tests keep on the stack need more than that.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--stack,8388608")
set(ZLIB_USE_STATIC_LIBS ON)

# The test programs run under wine.
find_program(SLAU_WINE NAMES wine wine64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SLAU_WINE})
