# What the build takes from the system. Each missing piece is named by the Debian package that
# brings it; the optional ones are left out with a message instead.
#
# An optional part is a cache variable AUTO (the default: built when what it needs is there),
# ON (needed: a missing package stops the configure step) or OFF.

# slau_missing(<what> <package>...): stops the configure step, naming the packages.
function(slau_missing what)
  list(LENGTH ARGN count)
  list(JOIN ARGN " " packages)
  if(count GREATER 1)
    set(packages "packages ${packages}")
  else()
    set(packages "package ${packages}")
  endif()
  message(FATAL_ERROR "${what} is missing: install the Debian ${packages} "
                      "(scripts/setup.sh installs what the build needs, scripts/setup.sh --dev "
                      "what the tests need)")
endfunction()

# slau_optional_part(<variable> <description>)
function(slau_optional_part variable description)
  set(${variable} AUTO CACHE STRING "${description}: AUTO, ON or OFF")
  set_property(CACHE ${variable} PROPERTY STRINGS AUTO ON OFF)
endfunction()

# slau_decide_part(<variable> <result> <found> <what> <package>): result is TRUE when the part is
# built. An AUTO part that cannot be built says so, naming the package.
function(slau_decide_part variable result found what package)
  if(${variable} STREQUAL "OFF")
    set(${result} FALSE PARENT_SCOPE)
  elseif(found)
    set(${result} TRUE PARENT_SCOPE)
  elseif(${variable} STREQUAL "AUTO")
    message(STATUS "${what} is not built: install the Debian package ${package} to have it")
    set(${result} FALSE PARENT_SCOPE)
  else()
    slau_missing("${what} (${variable}=${${variable}})" ${package})
  endif()
endfunction()

# The browser build takes zlib from the build machine for its glyph table generator alone; the
# Windows build links the target's (libz-mingw-w64-dev).
if(NOT CMAKE_CROSSCOMPILING OR WIN32)
  find_package(ZLIB QUIET)
endif()
if(WIN32 AND NOT ZLIB_FOUND)
  slau_missing("zlib for Windows" libz-mingw-w64-dev)
endif()
if(NOT CMAKE_CROSSCOMPILING AND NOT ZLIB_FOUND)
  if(CMAKE_CXX_FLAGS MATCHES "-m32")
    slau_missing("zlib for 32-bit x86" lib32z1-dev)
  endif()
  slau_missing("zlib (zlib.h)" zlib1g-dev)
endif()

if(NOT SLAU_CORE_ONLY AND NOT EMSCRIPTEN AND NOT WIN32)
  find_package(PkgConfig QUIET)
  if(NOT PKG_CONFIG_FOUND)
    slau_missing("pkg-config" pkg-config)
  endif()
  # The terminal's description from terminfo; the screen and the keys are our own.
  pkg_check_modules(TINFO QUIET IMPORTED_TARGET tinfo)
  if(NOT TINFO_FOUND)
    slau_missing("terminfo (tinfo.pc)" libncurses-dev)
  endif()

  slau_optional_part(SLAU_WINDOW "The window console (--window), a module on SDL2")
  pkg_check_modules(SDL2 QUIET IMPORTED_TARGET sdl2)
  slau_decide_part(SLAU_WINDOW SLAU_WITH_WINDOW "${SDL2_FOUND}" "The window console (--window)"
                   libsdl2-dev)

  slau_optional_part(SLAU_TRANSLATIONS "The Russian messages of the command line")
  find_program(SLAU_MSGFMT msgfmt)
  slau_decide_part(SLAU_TRANSLATIONS SLAU_WITH_TRANSLATIONS "${SLAU_MSGFMT}"
                   "The Russian translation of the command line's messages (msgfmt)" gettext)
endif()

# Exact arithmetic for the solver and the fit: Boost.Multiprecision's integers, header-only.
# A cross build (the browser's, Windows') sees only its own system headers, so it gets a folder
# of the build tree that holds a link to the build machine's boost headers alone: adding
# /usr/include itself would bring the C library's headers of the build machine with it.
add_library(slau_boost INTERFACE)
if(CMAKE_CROSSCOMPILING)
  find_path(SLAU_BOOST_INCLUDE boost/multiprecision/cpp_int.hpp PATHS /usr/include
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT SLAU_BOOST_INCLUDE)
    slau_missing("Boost.Multiprecision (boost/multiprecision/cpp_int.hpp)" libboost-dev)
  endif()
  set(slau_boost_folder ${PROJECT_BINARY_DIR}/boost-headers)
  file(MAKE_DIRECTORY ${slau_boost_folder})
  file(CREATE_LINK ${SLAU_BOOST_INCLUDE}/boost ${slau_boost_folder}/boost SYMBOLIC)
  target_include_directories(slau_boost SYSTEM INTERFACE ${slau_boost_folder})
else()
  find_package(Boost 1.71 QUIET)
  if(NOT Boost_FOUND)
    slau_missing("Boost.Multiprecision (boost/multiprecision/cpp_int.hpp)" libboost-dev)
  endif()
  target_link_libraries(slau_boost INTERFACE Boost::headers)
  # Natively the big integers are GMP's, through Boost's interface to it: the largest fit takes
  # a third of the time. The 32-bit core keeps Boost's own integers, as the cross builds do.
  if(NOT SLAU_CORE_ONLY)
    find_path(SLAU_GMP_INCLUDE gmp.h)
    find_library(SLAU_GMP_LIBRARY gmp)
    if(NOT SLAU_GMP_INCLUDE OR NOT SLAU_GMP_LIBRARY)
      slau_missing("GMP (gmp.h)" libgmp-dev)
    endif()
    target_compile_definitions(slau_boost INTERFACE SLAU_WITH_GMP)
    target_include_directories(slau_boost SYSTEM INTERFACE ${SLAU_GMP_INCLUDE})
    target_link_libraries(slau_boost INTERFACE ${SLAU_GMP_LIBRARY})
  endif()
endif()
