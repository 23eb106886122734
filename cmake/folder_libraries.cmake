# The folder libraries and the record of which folders each may include.
#
# slau_folder_library(<name> <folder> [RECURSE] [SYSTEM] [DEPENDS <library>...]) makes a static
# library of the folder's sources (with RECURSE, those of its subfolders too: one library whose
# services have a subfolder each) that links the folder libraries it names. With SYSTEM, the
# folder's subfolder for the system the build is for (posix/ or windows/, as SLAU_SYSTEM says)
# belongs to the library too: the build chooses that folder, the other one is left out. A folder
# without sources (headers only) is an interface library. A file named *_main.cpp or
# *_module.cpp is the entry point of a program or a module, made with that target, not part of
# the library. A library may name only libraries made before it, so the folders depend one way.
# slau_declare_folder(<folder> <target> [RECURSE] DEPENDS ...) records the same for a target
# made otherwise (the program). The test FolderDependencies (check_folder_includes.cmake) then
# checks every #include of the folders against these declarations: nothing undeclared, nothing
# declared and unused, no cycle.

set_property(GLOBAL PROPERTY SLAU_FOLDERS "")
set_property(GLOBAL PROPERTY SLAU_RECURSIVE_FOLDERS "")
set_property(GLOBAL PROPERTY SLAU_SYSTEM_FOLDERS "")
if(WIN32)
  set(SLAU_SYSTEM windows)
else()
  set(SLAU_SYSTEM posix)
endif()

function(slau_declare_folder folder target)
  cmake_parse_arguments(PARSE_ARGV 2 arg "RECURSE;SYSTEM" "" "DEPENDS")
  set(depends "")
  foreach(library ${arg_DEPENDS})
    get_property(dependency_folder GLOBAL PROPERTY SLAU_FOLDER_OF_${library})
    if(NOT dependency_folder)
      message(FATAL_ERROR "${target} (${folder}/) names ${library}, which is not a folder library "
                          "made before it: the folders depend one way")
    endif()
    list(APPEND depends ${dependency_folder})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY SLAU_FOLDERS ${folder})
  if(arg_RECURSE)
    set_property(GLOBAL APPEND PROPERTY SLAU_RECURSIVE_FOLDERS ${folder})
  endif()
  if(arg_SYSTEM)
    set_property(GLOBAL APPEND PROPERTY SLAU_SYSTEM_FOLDERS ${folder})
  endif()
  set_property(GLOBAL PROPERTY SLAU_FOLDER_OF_${target} ${folder})
  set_property(GLOBAL PROPERTY SLAU_DEPENDS_OF_${folder} "${depends}")
endfunction()

function(slau_folder_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "RECURSE;SYSTEM" "" "DEPENDS")
  set(options "")
  if(arg_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND options RECURSE)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  endif()
  if(arg_SYSTEM)
    file(GLOB system_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/${SLAU_SYSTEM}/*.cpp)
    list(APPEND sources ${system_sources})
    list(APPEND options SYSTEM)
  endif()
  list(FILTER sources EXCLUDE REGEX "_(main|module)\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${arg_DEPENDS})
  endif()
  slau_declare_folder(${folder} ${name} ${options} DEPENDS ${arg_DEPENDS})
endfunction()

# Writes the declarations for the test, and adds the test when tests are built.
function(slau_write_folder_dependencies)
  get_property(folders GLOBAL PROPERTY SLAU_FOLDERS)
  get_property(recursive GLOBAL PROPERTY SLAU_RECURSIVE_FOLDERS)
  get_property(system GLOBAL PROPERTY SLAU_SYSTEM_FOLDERS)
  set(out "set(slau_folders ${folders})\nset(slau_recursive_folders ${recursive})\n")
  string(APPEND out "set(slau_system_folders ${system})\nset(slau_system ${SLAU_SYSTEM})\n")
  foreach(folder ${folders})
    get_property(depends GLOBAL PROPERTY SLAU_DEPENDS_OF_${folder})
    string(MAKE_C_IDENTIFIER "${folder}" id)
    string(APPEND out "set(slau_depends_${id} ${depends})\n")
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/folder_dependencies.cmake "${out}")
endfunction()
