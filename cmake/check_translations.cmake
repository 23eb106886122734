# Checks the message catalogues against the sources:
#   cmake -DSOURCE_DIR=<source> -DWORK=<folder> -DVERSION=<version> -DXGETTEXT=... -DMSGFMT=...
#         -DMSGCMP=... -P <this file>
# Fails when po/slau.pot is not what the sources give (a message was added or changed without
# `cmake --build build --target slau-pot`), or when a translation misses a message, has a fuzzy
# one or one whose %s directives differ from the original's.

set(PROJECT_VERSION ${VERSION})
include(${SOURCE_DIR}/po/xgettext_options.cmake)
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${XGETTEXT} ${SLAU_XGETTEXT_OPTIONS} --output=${WORK}/slau.pot
                        ${SLAU_MESSAGE_SOURCES}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "xgettext failed (a message that is not ASCII?)")
endif()
foreach(pot ${WORK}/slau.pot ${SOURCE_DIR}/po/slau.pot)
  file(STRINGS ${pot} lines REGEX "^[^\"]|^\"[^P]|^\"P[^O]")  # all but POT-Creation-Date
  list(APPEND texts "${lines}")
  list(APPEND texts "|")
endforeach()
list(FIND texts "|" middle)
list(SUBLIST texts 0 ${middle} made)
math(EXPR after "${middle} + 1")
list(SUBLIST texts ${after} -1 committed)
list(REMOVE_ITEM committed "|")
if(NOT made STREQUAL committed)
  message(FATAL_ERROR "po/slau.pot is out of date: cmake --build <build> --target slau-pot, "
                      "then translate what is new in po/*.po")
endif()

file(GLOB catalogues ${SOURCE_DIR}/po/*.po)
foreach(po ${catalogues})
  execute_process(COMMAND ${MSGCMP} ${po} ${SOURCE_DIR}/po/slau.pot RESULT_VARIABLE compared
                  ERROR_VARIABLE compare_errors)
  execute_process(COMMAND ${MSGFMT} --check --statistics --output-file=/dev/null ${po}
                  RESULT_VARIABLE checked ERROR_VARIABLE statistics)
  if(NOT compared EQUAL 0 OR NOT checked EQUAL 0 OR statistics MATCHES "fuzzy|untranslated")
    message(FATAL_ERROR "${po}:\n${compare_errors}${statistics}")
  endif()
endforeach()
