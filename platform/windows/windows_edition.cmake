# The Windows console edition: slau.exe, one static program that needs only the system's DLLs,
# cross-built with mingw-w64 (cmake --preset windows) and tested under wine. It runs headless or
# on the console it is started from; it has no window. The message catalogues of po/ are
# compiled in.

# The checked functions of _FORTIFY_SOURCE and of the stack protector are GCC's libssp on this
# target, linked in (static) with every program of the build; slau.exe has its own guard and
# failure ends (stack_guard.cpp), so that libssp's CryptoAPI guard is not linked into it.
set(CMAKE_CXX_STANDARD_LIBRARIES "${CMAKE_CXX_STANDARD_LIBRARIES} -lssp")

# The pictures of the display (PNG dumps, screen pictures) with the target's zlib.
slau_folder_library(slau_png platform/png DEPENDS slau_frame slau_messages slau_files slau_console)
target_link_libraries(slau_png PRIVATE ZLIB::ZLIB)
# mingw-w64 declares the re-entrant time functions (localtime_r) on request.
target_compile_definitions(slau_png PRIVATE _POSIX_THREAD_SAFE_FUNCTIONS)

# The text of each catalogue, compiled in as a string beside the catalogue's reader of
# platform/messages/windows.
set(slau_catalogue_source ${PROJECT_BINARY_DIR}/generated/russian_catalogue.cpp)
add_custom_command(
  OUTPUT ${slau_catalogue_source}
  COMMAND ${CMAKE_COMMAND} -DPO=${PROJECT_SOURCE_DIR}/po/ru.po -DNAME=kRussianCatalogue
          -DOUTPUT=${slau_catalogue_source}
          -P ${PROJECT_SOURCE_DIR}/platform/windows/compiled_catalogue.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/po/ru.po ${PROJECT_SOURCE_DIR}/platform/windows/compiled_catalogue.cmake
  COMMENT "Compiling the Russian messages into the program"
  VERBATIM)
target_sources(slau_messages PRIVATE ${slau_catalogue_source})

# The console realisation. The terminal's screen writer, input decoder, graphics question and
# picture encoders serve the console as they are: they know nothing of the system.
slau_folder_library(slau_terminal_sequences platform/terminal/sequences DEPENDS slau_console)
slau_folder_library(slau_terminal_graphics platform/terminal/graphics DEPENDS slau_frame slau_console)
target_link_libraries(slau_terminal_graphics PRIVATE ZLIB::ZLIB)
slau_folder_library(slau_windows platform/windows
                    DEPENDS slau_terminal_sequences slau_terminal_graphics slau_png slau_frame
                            slau_messages slau_files slau_console)

# The entry, with what it needs of Windows (and its wmain) in platform/launch/windows.
slau_folder_library(slau_launch platform/launch SYSTEM
                    DEPENDS slau_headless slau_windows slau_png slau_entry slau_report slau_keys
                            slau_messages slau_files slau_shell slau_console)
target_compile_definitions(slau_launch PRIVATE SLAU_VERSION="${PROJECT_VERSION}")

add_executable(slau platform/launch/windows/windows_main.cpp platform/windows/guard/stack_guard.cpp)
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
