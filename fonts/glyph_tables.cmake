# The glyph tables of console/graphics/glyph_tables.h, generated from the system's console fonts when the
# program is built (Debian package console-setup-linux), so that no font file is read at run time.

set(SLAU_CONSOLE_FONTS /usr/share/consolefonts CACHE PATH "Folder of the PSF console fonts")
set(slau_font8 ${SLAU_CONSOLE_FONTS}/FullCyrSlav-VGA8.psf.gz)
set(slau_font16 ${SLAU_CONSOLE_FONTS}/FullCyrSlav-VGA16.psf.gz)
foreach(font ${slau_font8} ${slau_font16})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install console-setup-linux (scripts/setup.sh)")
  endif()
endforeach()

if(CMAKE_CROSSCOMPILING)
  # The generator runs on the build machine (the browser build's compiler makes no program that
  # runs here): built with that machine's own compiler and zlib.
  find_program(SLAU_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
  set(slau_glyph_generator ${PROJECT_BINARY_DIR}/host/slau_make_glyph_tables)
  add_custom_command(
    OUTPUT ${slau_glyph_generator}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/host
    COMMAND ${SLAU_HOST_CXX} -std=c++20 -O1 -I${PROJECT_SOURCE_DIR}
            ${PROJECT_SOURCE_DIR}/fonts/make_glyph_tables.cpp -lz -o ${slau_glyph_generator}
    DEPENDS ${PROJECT_SOURCE_DIR}/fonts/make_glyph_tables.cpp ${PROJECT_SOURCE_DIR}/console/text/cp866.h
    COMMENT "Building the glyph table generator for the build machine"
    VERBATIM)
else()
  add_executable(slau_make_glyph_tables ${PROJECT_SOURCE_DIR}/fonts/make_glyph_tables.cpp)
  target_include_directories(slau_make_glyph_tables PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(slau_make_glyph_tables PRIVATE ZLIB::ZLIB)
  set(slau_glyph_generator slau_make_glyph_tables)
endif()

set(slau_glyph_tables ${PROJECT_BINARY_DIR}/generated/glyph_tables.cpp)
add_custom_command(
  OUTPUT ${slau_glyph_tables}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
  COMMAND ${slau_glyph_generator} ${slau_font8} ${slau_font16} ${slau_glyph_tables}
  DEPENDS ${slau_glyph_generator} ${slau_font8} ${slau_font16}
  COMMENT "Generating the glyph tables from the console fonts"
  VERBATIM)
target_sources(slau_console PRIVATE ${slau_glyph_tables})
