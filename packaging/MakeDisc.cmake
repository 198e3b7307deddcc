# Lays out the disc's root and writes it as an ISO 9660 image with Rock Ridge
# (so the programs keep their execute bits on Linux) and Joliet (long names
# on Windows). Run with cmake -P; the caller has built the programs and the
# packages.
#
# SOURCE_DIR, BINARY_DIR  the project's source and build folders
# PACKAGE_DIR             where the .deb packages are
# PROGRAMS                the programs, each its own install component
# VOLUME, IMAGE           the disc's label and the image file to write
# XORRISO                 the xorriso program

foreach(var SOURCE_DIR BINARY_DIR PACKAGE_DIR PROGRAMS VOLUME IMAGE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "MakeDisc.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT XORRISO)
  message(FATAL_ERROR "xorriso is needed to write the disc image (Debian package xorriso)")
endif()

get_filename_component(work ${IMAGE} DIRECTORY)
set(root ${work}/root)
set(staging ${work}/install)
file(REMOVE_RECURSE ${root} ${staging} ${IMAGE})
file(MAKE_DIRECTORY ${root}/start/icons ${root}/programs ${root}/packages)

# The start page with its pictures, the autorun files and the licence.
file(COPY ${SOURCE_DIR}/packaging/disc/ DESTINATION ${root})
file(GLOB icons ${SOURCE_DIR}/packaging/icons/*.svg)
file(COPY ${icons} DESTINATION ${root}/start/icons)
file(COPY ${SOURCE_DIR}/launcher/artwork/DiscTitle.svg DESTINATION ${root}/start)
file(COPY ${SOURCE_DIR}/COPYING DESTINATION ${root})

# Each program's folder as it is installed, to run straight from the disc.
foreach(program IN LISTS PROGRAMS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --component ${program}
            --prefix ${staging} --strip
    OUTPUT_QUIET
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Installing ${program} for the disc failed")
  endif()
  file(COPY ${staging}/lib/${program} DESTINATION ${root}/programs)
endforeach()

file(GLOB packages ${PACKAGE_DIR}/*.deb)
list(LENGTH packages count)
list(LENGTH PROGRAMS expected)
if(NOT count EQUAL expected)
  message(FATAL_ERROR "Expected ${expected} packages in ${PACKAGE_DIR}, found ${count}")
endif()
file(COPY ${packages} DESTINATION ${root}/packages)

execute_process(
  COMMAND ${XORRISO} -as mkisofs -quiet -rational-rock -joliet -joliet-long
          -volid ${VOLUME} -output ${IMAGE} ${root}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "xorriso could not write ${IMAGE}")
endif()
file(SIZE ${IMAGE} bytes)
math(EXPR mib "${bytes} / 1048576")
message(STATUS "Disc image: ${IMAGE} (${mib} MiB)")
