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

# Header-only libraries of the build machine (Boost) serve every target. They are offered
# through a folder of their own in the build tree, as system headers, so that the rest of
# /usr/include (the build machine's C library) never comes before the target's.
set(slau_host_headers ${CMAKE_BINARY_DIR}/host-headers)
foreach(library boost)
  if(EXISTS /usr/include/${library} AND NOT EXISTS ${slau_host_headers}/include/${library})
    file(MAKE_DIRECTORY ${slau_host_headers}/include)
    file(CREATE_LINK /usr/include/${library} ${slau_host_headers}/include/${library} SYMBOLIC)
  endif()
endforeach()
list(APPEND CMAKE_FIND_ROOT_PATH ${slau_host_headers})
set(CMAKE_CXX_FLAGS_INIT "-isystem ${slau_host_headers}/include")

# A program that needs only the system's DLLs: the C++ runtime, the threads and zlib are linked
# in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(ZLIB_USE_STATIC_LIBS ON)

# The test programs run under wine.
find_program(SLAU_WINE NAMES wine wine64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SLAU_WINE})
