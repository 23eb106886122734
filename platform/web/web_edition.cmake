# The browser edition: slau.html, one file that holds the program (its WebAssembly inlined) and
# the page around it. Built with emscripten's toolchain (cmake --preset web); nothing is fetched:
# emscripten's libraries come prebuilt with its Debian package.

slau_folder_library(slau_web platform/web
                    DEPENDS slau_shell slau_entry slau_report slau_keys slau_frame slau_files
                            slau_console)

set(slau_web_dir ${PROJECT_SOURCE_DIR}/platform/web)
add_executable(slau_page ${slau_web_dir}/web_main.cpp)
target_link_libraries(slau_page PRIVATE slau_web)
set_target_properties(slau_page PROPERTIES OUTPUT_NAME slau SUFFIX .html)
target_link_options(slau_page PRIVATE
  # The waits for a key give the browser its thread back and resume where they were.
  -sASYNCIFY=1
  -sASYNCIFY_STACK_SIZE=65536
  -sSINGLE_FILE=1
  # HTML minification would need a tool that Debian does not package; the page is small.
  -sMINIFY_HTML=0
  -sENVIRONMENT=web
  -lidbfs.js
  --shell-file ${slau_web_dir}/page.html
  --pre-js ${slau_web_dir}/page.js)
set_property(TARGET slau_page APPEND PROPERTY LINK_DEPENDS
             ${slau_web_dir}/page.html ${slau_web_dir}/page.js)

# Debian's emscripten runs its JavaScript tools with node and finds their modules (acorn) in
# /usr/share/nodejs, where Debian's node looks by itself but a node from elsewhere does not.
if(EXISTS /usr/share/nodejs/acorn)
  set_property(TARGET slau_page PROPERTY CXX_LINKER_LAUNCHER
               ${CMAKE_COMMAND} -E env "NODE_PATH=/usr/share/nodejs:$ENV{NODE_PATH}")
endif()
