# The glyph tables of console/glyph_tables.h, generated from the system's console fonts when the
# program is built (Debian package console-setup-linux), so that no font file is read at run time.

find_package(ZLIB REQUIRED)
set(SLAU_CONSOLE_FONTS /usr/share/consolefonts CACHE PATH "Folder of the PSF console fonts")
set(slau_font8 ${SLAU_CONSOLE_FONTS}/FullCyrSlav-VGA8.psf.gz)
set(slau_font16 ${SLAU_CONSOLE_FONTS}/FullCyrSlav-VGA16.psf.gz)
foreach(font ${slau_font8} ${slau_font16})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install console-setup-linux (scripts/setup.sh)")
  endif()
endforeach()

add_executable(slau_make_glyph_tables ${PROJECT_SOURCE_DIR}/fonts/make_glyph_tables.cpp)
target_include_directories(slau_make_glyph_tables PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(slau_make_glyph_tables PRIVATE ZLIB::ZLIB)

set(slau_glyph_tables ${PROJECT_BINARY_DIR}/generated/glyph_tables.cpp)
add_custom_command(
  OUTPUT ${slau_glyph_tables}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
  COMMAND slau_make_glyph_tables ${slau_font8} ${slau_font16} ${slau_glyph_tables}
  DEPENDS slau_make_glyph_tables ${slau_font8} ${slau_font16}
  COMMENT "Generating the glyph tables from the console fonts"
  VERBATIM)
target_sources(slau_console PRIVATE ${slau_glyph_tables})
