# The message catalogues of the command line: po/<language>.po, compiled with msgfmt into the
# build tree's locale/<language>/LC_MESSAGES/slau.mo, where the program finds them beside itself,
# and installed under LOCALEDIR. po/slau.pot is the template, made from the sources with
# `cmake --build build --target slau-pot`, which also merges it into each .po.

set(slau_languages ru)

if(SLAU_WITH_TRANSLATIONS)
  set(slau_catalogues "")
  foreach(language ${slau_languages})
    set(folder ${PROJECT_BINARY_DIR}/locale/${language}/LC_MESSAGES)
    add_custom_command(
      OUTPUT ${folder}/slau.mo
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${SLAU_MSGFMT} --check --output-file=${folder}/slau.mo
              ${PROJECT_SOURCE_DIR}/po/${language}.po
      DEPENDS ${PROJECT_SOURCE_DIR}/po/${language}.po
      COMMENT "Compiling the ${language} messages"
      VERBATIM)
    list(APPEND slau_catalogues ${folder}/slau.mo)
    install(FILES ${folder}/slau.mo DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
  endforeach()
  add_custom_target(slau_translations ALL DEPENDS ${slau_catalogues})
  add_dependencies(slau slau_translations)
endif()

# The messages are those of platform/messages/messages.cpp; their text is ASCII, so that an
# untranslated message shows in any character set.
include(${PROJECT_SOURCE_DIR}/po/xgettext_options.cmake)
find_program(SLAU_XGETTEXT xgettext)
find_program(SLAU_MSGMERGE msgmerge)
if(SLAU_XGETTEXT AND SLAU_MSGMERGE)
  set(merges "")
  foreach(language ${slau_languages})
    list(APPEND merges COMMAND ${SLAU_MSGMERGE} --quiet --update --backup=none
         --add-location=file ${PROJECT_SOURCE_DIR}/po/${language}.po
         ${PROJECT_SOURCE_DIR}/po/slau.pot)
  endforeach()
  add_custom_target(slau-pot
    COMMAND ${SLAU_XGETTEXT} ${SLAU_XGETTEXT_OPTIONS} --output=po/slau.pot ${SLAU_MESSAGE_SOURCES}
    ${merges}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Making po/slau.pot from the sources and merging it into the translations"
    VERBATIM)
endif()
