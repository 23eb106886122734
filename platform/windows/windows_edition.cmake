# The Windows console edition: slau.exe, one static program that needs only the system's DLLs,
# cross-built with mingw-w64 (cmake --preset windows) and tested under wine. It runs headless or
# on the console it is started from; it has no window. The message catalogues of po/ are
# compiled in.

# The checked functions of _FORTIFY_SOURCE and of the stack protector are GCC's libssp on this
# target, linked in (static) with every program of the build; slau.exe has its own guard and
# failure ends (stack_guard.cpp), so that libssp's CryptoAPI guard is not linked into it.
set(CMAKE_CXX_STANDARD_LIBRARIES "${CMAKE_CXX_STANDARD_LIBRARIES} -lssp")

# The core's files and messages come through platform/common as on every system; the pictures
# (PNG dumps, screen pictures) with the target's zlib.
add_library(slau_pictures STATIC platform/common/png_encoder.cpp platform/common/png_dump.cpp
                                 platform/common/screen_picture.cpp)
target_link_libraries(slau_pictures PUBLIC slau_platform_common PRIVATE ZLIB::ZLIB)
# mingw-w64 declares the re-entrant time functions (localtime_r) on request.
target_compile_definitions(slau_pictures PRIVATE _POSIX_THREAD_SAFE_FUNCTIONS)

# The text of each catalogue, compiled in as a string.
set(slau_catalogue_source ${PROJECT_BINARY_DIR}/generated/russian_catalogue.cpp)
add_custom_command(
  OUTPUT ${slau_catalogue_source}
  COMMAND ${CMAKE_COMMAND} -DPO=${PROJECT_SOURCE_DIR}/po/ru.po -DNAME=kRussianCatalogue
          -DOUTPUT=${slau_catalogue_source}
          -P ${PROJECT_SOURCE_DIR}/platform/windows/compiled_catalogue.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/po/ru.po ${PROJECT_SOURCE_DIR}/platform/windows/compiled_catalogue.cmake
  COMMENT "Compiling the Russian messages into the program"
  VERBATIM)
target_sources(slau_platform_common PRIVATE ${slau_catalogue_source})

# The console realisation and what the entry needs of Windows.
slau_folder_library(slau_windows platform/windows EXCLUDE windows_main.cpp stack_guard.cpp
                    DEPENDS slau_platform_common slau_console)
target_link_libraries(slau_windows PUBLIC slau_pictures)
# The terminal's screen writer, input decoder, graphics question and picture encoders serve the
# console as they are: they know nothing of the system.
target_sources(slau_windows PRIVATE
  platform/terminal/terminal_screen_writer.cpp platform/terminal/terminal_input_decoder.cpp
  platform/terminal/graphics_question.cpp platform/terminal/graphics_renderer.cpp
  platform/terminal/kitty_encoder.cpp
  platform/terminal/sixel_encoder.cpp platform/terminal/symbol_picture.cpp
  platform/terminal/symbol_shapes.cpp platform/terminal/picture_size.cpp)
target_link_libraries(slau_windows PRIVATE ZLIB::ZLIB)

slau_folder_library(slau_launch platform/launch
                    EXCLUDE posix_launch_system.cpp window_loader.cpp program_files.cpp
                    DEPENDS slau_headless slau_platform_common slau_shell slau_console)
target_compile_definitions(slau_launch PRIVATE SLAU_VERSION="${PROJECT_VERSION}")
target_link_libraries(slau_launch PUBLIC slau_windows slau_pictures)

add_executable(slau platform/windows/windows_main.cpp platform/windows/stack_guard.cpp)
# The stack guard from bcrypt, not from libssp's CryptoAPI (stack_guard.cpp): a quicker start.
target_link_libraries(slau PRIVATE slau_launch bcrypt)
# wmain: the command line in UTF-16, whatever the code page.
target_link_options(slau PRIVATE -municode)

# The zip: cpack -G ZIP in the build folder.
install(TARGETS slau RUNTIME DESTINATION .)
install(FILES README.md README.ru.md LICENSE LICENSE.fonts DESTINATION .)
set(CPACK_PACKAGE_NAME slau)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME windows-x86_64)
set(CPACK_GENERATOR ZIP)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

include(CTest)
if(BUILD_TESTING)
  add_subdirectory(tests)
endif()
