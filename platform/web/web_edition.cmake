# The browser edition: slau.html, one file that holds the program (its WebAssembly compressed
# inside it) and the page around it. Built with emscripten's toolchain (cmake --preset web);
# nothing is fetched: emscripten's libraries come prebuilt with its Debian package.

slau_folder_library(slau_web platform/web
                    DEPENDS slau_shell slau_entry slau_report slau_keys slau_frame slau_files
                            slau_console)

# The exact arithmetic never throws: without exceptions its code is much smaller.
set_source_files_properties(
  ${PROJECT_SOURCE_DIR}/linear/exact_elimination.cpp
  ${PROJECT_SOURCE_DIR}/linear/exact_number.cpp
  ${PROJECT_SOURCE_DIR}/linear/exact_rounding.cpp ${PROJECT_SOURCE_DIR}/linear/exact_no_exceptions.cpp
  ${PROJECT_SOURCE_DIR}/approximation/normal_equations.cpp ${PROJECT_SOURCE_DIR}/approximation/deviations.cpp
  TARGET_DIRECTORY slau_linear slau_approximation PROPERTIES COMPILE_OPTIONS -fno-exceptions)

set(slau_web_dir ${PROJECT_SOURCE_DIR}/platform/web)
# The program as emscripten links it, slau-program.js and slau-program.wasm; pack_page.mjs puts
# them into the page.
add_executable(slau_program ${slau_web_dir}/web_main.cpp)
target_link_libraries(slau_program PRIVATE slau_web)
set_target_properties(slau_program PROPERTIES OUTPUT_NAME slau-program SUFFIX .js)
target_link_options(slau_program PRIVATE
  # The waits for a key give the browser its thread back and resume where they were.
  -sASYNCIFY=1
  -sASYNCIFY_STACK_SIZE=65536
  # The exact arithmetic never waits for a key: left uninstrumented, it stays small.
  "-sASYNCIFY_REMOVE=['*boost::multiprecision::*','*slau::exact::*','*Dyadic*','*ExactNumber*','*Fraction*','slau::Round*']"
  -sENVIRONMENT=web
  -lidbfs.js
  --pre-js ${slau_web_dir}/page.js)
set_property(TARGET slau_program APPEND PROPERTY LINK_DEPENDS ${slau_web_dir}/page.js)

# Debian's emscripten runs its JavaScript tools with node and finds their modules (acorn) in
# /usr/share/nodejs, where Debian's node looks by itself but a node from elsewhere does not.
if(EXISTS /usr/share/nodejs/acorn)
  set_property(TARGET slau_program PROPERTY CXX_LINKER_LAUNCHER
               ${CMAKE_COMMAND} -E env "NODE_PATH=/usr/share/nodejs:$ENV{NODE_PATH}")
endif()

find_program(SLAU_NODE node REQUIRED)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/slau.html
  COMMAND ${SLAU_NODE} ${slau_web_dir}/pack_page.mjs ${slau_web_dir}/page.html
          $<TARGET_FILE_DIR:slau_program>/slau-program.js
          $<TARGET_FILE_DIR:slau_program>/slau-program.wasm ${CMAKE_CURRENT_BINARY_DIR}/slau.html
  DEPENDS slau_program ${slau_web_dir}/page.html ${slau_web_dir}/pack_page.mjs
  COMMENT "Packing slau.html")
add_custom_target(slau_page ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/slau.html)
