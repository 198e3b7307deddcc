# install_program(TARGET <program> ID <desktop id> [DATA <files>...])
#
# A program reads its data from its own folder, so it is installed into a
# folder of its own (lib/<program>) together with that data. The command in
# bin/ is a relative link to it: the program finds its folder through the
# link's target, and the tree stays valid wherever it is staged (DESTDIR, a
# package, the disc). Its icon, desktop entry and AppStream metainfo, named
# by the desktop id, and its manual page come from packaging/. Each program
# is a package of its own: the install component is named after the program.
include(GNUInstallDirs)

set(PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# Debian keeps manual pages and changelogs compressed, without a time stamp
# in the header, so that a rebuild gives the same package.
function(gzip_for_install source output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  execute_process(COMMAND gzip -9 -n -c ${source} OUTPUT_FILE ${output} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${source}")
  endif()
endfunction()

# One changelog serves every package.
set(COMPRESSED_DIR ${PROJECT_BINARY_DIR}/compressed)
if(UNIX)
  file(MAKE_DIRECTORY ${COMPRESSED_DIR})
  gzip_for_install(${PACKAGING_DIR}/changelog ${COMPRESSED_DIR}/changelog.Debian.gz)
endif()

function(install_program)
  cmake_parse_arguments(arg "" "TARGET;ID" "DATA" ${ARGN})
  set(component ${arg_TARGET})
  if(WIN32)
    install(TARGETS ${arg_TARGET} RUNTIME DESTINATION ${arg_TARGET} COMPONENT ${component})
    if(arg_DATA)
      install(FILES ${arg_DATA} DESTINATION ${arg_TARGET} COMPONENT ${component})
    endif()
    return()
  endif()

  set(folder lib/${arg_TARGET})
  install(TARGETS ${arg_TARGET} RUNTIME DESTINATION ${folder} COMPONENT ${component})
  if(arg_DATA)
    install(FILES ${arg_DATA} DESTINATION ${folder} COMPONENT ${component})
  endif()

  set(link_dir ${CMAKE_CURRENT_BINARY_DIR}/command)
  file(MAKE_DIRECTORY ${link_dir})
  file(CREATE_LINK ../${folder}/${arg_TARGET} ${link_dir}/${arg_TARGET} SYMBOLIC)
  install(FILES ${link_dir}/${arg_TARGET} DESTINATION ${CMAKE_INSTALL_BINDIR}
          COMPONENT ${component})

  install(FILES ${PACKAGING_DIR}/${arg_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT ${component})
  install(FILES ${PACKAGING_DIR}/${arg_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT ${component})
  install(FILES ${PACKAGING_DIR}/icons/${arg_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT ${component})
  install(FILES ${PACKAGING_DIR}/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${arg_TARGET} COMPONENT ${component})

  gzip_for_install(${PACKAGING_DIR}/man/${arg_TARGET}.1 ${COMPRESSED_DIR}/${arg_TARGET}.1.gz)
  install(FILES ${COMPRESSED_DIR}/${arg_TARGET}.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${component})
  install(FILES ${COMPRESSED_DIR}/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${arg_TARGET} COMPONENT ${component})
endfunction()

# embed_program_icon(<program> <desktop id>): the program's icon, compiled in
# as ":/icons/<desktop id>.svg", so its windows wear the same icon as its
# desktop entry even when it runs from the build tree or the disc.
function(embed_program_icon target id)
  qt_add_resources(${target} ${target}_icon
    PREFIX /icons
    BASE ${PACKAGING_DIR}/icons
    FILES ${PACKAGING_DIR}/icons/${id}.svg)
endfunction()
