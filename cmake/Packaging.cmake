# SPDX-License-Identifier: MIT
# A Debian package of the installed files (`make package`), for whichever programs this build
# makes: the window and the terminal calculator, or the terminal calculator alone.
include(GNUInstallDirs)

set(QUORVEL_MAINTAINER "Quorvel developers <maintainers@quorvel.org>"
    CACHE STRING "The package's maintainer: name and address")

set(package_dir ${CMAKE_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${package_dir}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${package_dir}/changelog @ONLY)

# Manual pages from the programs' own --help and --version, so they cannot drift.
find_program(QUORVEL_HELP2MAN help2man)
find_program(QUORVEL_GZIP gzip REQUIRED)
set(compressed ${package_dir}/changelog.gz)
add_custom_command(OUTPUT ${compressed}
  COMMAND ${QUORVEL_GZIP} -9nc ${package_dir}/changelog > ${compressed}
  DEPENDS ${package_dir}/changelog VERBATIM)
set(package_files ${compressed})

function(quorvel_man_page program summary)
  # A cross-built program cannot be asked for its --help here.
  if(NOT TARGET ${program} OR CMAKE_CROSSCOMPILING)
    return()
  endif()
  if(NOT QUORVEL_HELP2MAN)
    message(WARNING "help2man not found: no manual page for ${program}")
    return()
  endif()
  set(page ${package_dir}/${program}.1.gz)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${QUORVEL_HELP2MAN} --no-info --no-discard-stderr --section=1 --name=${summary}
            "--version-string=${program} ${PROJECT_VERSION}"
            --output=${package_dir}/${program}.1 $<TARGET_FILE:${program}>
    COMMAND ${QUORVEL_GZIP} -9nf ${package_dir}/${program}.1
    DEPENDS ${program} VERBATIM)
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  set(package_files ${package_files} ${page} PARENT_SCOPE)
endfunction()

quorvel_man_page(quorvel "calculator for preparing laboratory solutions")
quorvel_man_page(quorvel-term "calculator for preparing laboratory solutions, in a terminal")

# The desktop entry's icon in the sizes of today's desktops, from the icon's generator.
if(TARGET quorvel)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  install(FILES ${PROJECT_SOURCE_DIR}/res/quorvel.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
  foreach(side 48 64 128)
    set(icon ${package_dir}/icons/${side}/quorvel.png)
    add_custom_command(OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${package_dir}/icons/${side}
      COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/res/make_icon.py ${icon} ${side}
      DEPENDS ${PROJECT_SOURCE_DIR}/res/make_icon.py VERBATIM)
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps)
    list(APPEND package_files ${icon})
  endforeach()
endif()

add_custom_target(quorvel_package_files ALL DEPENDS ${package_files})

install(FILES ${package_dir}/copyright ${compressed}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorvel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "Quorvel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${QUORVEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for preparing laboratory solutions")
set(CPACK_PACKAGE_DESCRIPTION
    "Finds the volume of solution that holds a weight of solute, the weight of
solute for a volume, the concentration of a weight in a volume, dilutions
(also across molar, normal, percent by weight, weight per volume percent,
ppm and ppm of one ion) and densities. A window painted like a hand-held
calculator, a terminal calculator and a batch command for scripts.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
if(TARGET quorvel)
  # Fonts the window's designed font names are mapped to.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
endif()
include(CPack)
