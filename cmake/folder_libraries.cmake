# The folder libraries and the record of which folders each may include.
#
# slau_folder_library(<name> <folder> [EXCLUDE <file>...] [DEPENDS <library>...]) makes a static
# library of the folder's sources that links the folder libraries it names. A library may name
# only libraries made before it, so the folders depend one way. slau_declare_folder(<folder>
# <target> DEPENDS ...) records the same for a target made otherwise (the program). The test
# FolderDependencies (check_folder_includes.cmake) then checks every #include of the folders
# against these declarations: nothing undeclared, nothing declared and unused, no cycle.

set_property(GLOBAL PROPERTY SLAU_FOLDERS "")

function(slau_declare_folder folder target)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "DEPENDS")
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
  set_property(GLOBAL PROPERTY SLAU_FOLDER_OF_${target} ${folder})
  set_property(GLOBAL PROPERTY SLAU_DEPENDS_OF_${folder} "${depends}")
endfunction()

function(slau_folder_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCLUDE;DEPENDS")
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(excluded ${arg_EXCLUDE})
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${folder}/${excluded})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_DEPENDS})
  slau_declare_folder(${folder} ${name} DEPENDS ${arg_DEPENDS})
endfunction()

# Writes the declarations for the test, and adds the test when tests are built.
function(slau_write_folder_dependencies)
  get_property(folders GLOBAL PROPERTY SLAU_FOLDERS)
  set(out "set(slau_folders ${folders})\n")
  foreach(folder ${folders})
    get_property(depends GLOBAL PROPERTY SLAU_DEPENDS_OF_${folder})
    string(MAKE_C_IDENTIFIER "${folder}" id)
    string(APPEND out "set(slau_depends_${id} ${depends})\n")
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/folder_dependencies.cmake "${out}")
endfunction()
