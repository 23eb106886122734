# What `cmake --install` puts where (GNUInstallDirs): the program, its window module, the manual
# pages (compressed, as Debian wants them), the desktop entry, the icon, the AppStream metainfo,
# the message catalogues (po/translations.cmake) and the user's README (data/README: what a user
# of the program reads, not how to build and test it) with the licences. The Debian packages
# (debian/) split this install between slau and slau-window.

install(TARGETS slau RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(SLAU_WITH_WINDOW)
  install(TARGETS slau-window LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/slau)
endif()

find_program(SLAU_GZIP gzip REQUIRED)
set(slau_manual_pages "")
foreach(page man/slau.1 man/ru/slau.1)
  set(compressed ${PROJECT_BINARY_DIR}/${page}.gz)
  get_filename_component(folder ${compressed} DIRECTORY)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$2\"" ${SLAU_GZIP} ${PROJECT_SOURCE_DIR}/${page}
            ${compressed}
    DEPENDS ${PROJECT_SOURCE_DIR}/${page}
    VERBATIM)
  list(APPEND slau_manual_pages ${compressed})
endforeach()
add_custom_target(slau_manual_pages ALL DEPENDS ${slau_manual_pages})
install(FILES ${PROJECT_BINARY_DIR}/man/slau.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/man/ru/slau.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)

install(FILES data/slau.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/io.github.slau.slau.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES data/README LICENSE LICENSE.fonts DESTINATION ${CMAKE_INSTALL_DOCDIR})
