# SPDX-License-Identifier: MIT
# The Debian packages of the installed files (`make package`), one per install component:
# quorvel-term (the terminal calculator and the batch command: no Qt, no X) and quorvel (the
# window), for whichever programs this build makes. Each holds its own program, manual page,
# copyright and changelog: the programs carry their help, so nothing is shared between them.
include(GNUInstallDirs)

# The components and their packages: term is quorvel-term, window is quorvel.
set(QUORVEL_PACKAGE_term quorvel-term)
set(QUORVEL_PACKAGE_window quorvel)

set(QUORVEL_MAINTAINER "Quorvel developers <maintainers@quorvel.org>"
    CACHE STRING "The package's maintainer: name and address")

set(package_dir ${CMAKE_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${package_dir}/copyright @ONLY)
find_program(QUORVEL_HELP2MAN help2man)
find_program(QUORVEL_GZIP gzip REQUIRED)
set(package_files)

# The copyright and the changelog, under the package's own name in /usr/share/doc.
function(quorvel_package_doc component)
  set(QUORVEL_PACKAGE ${QUORVEL_PACKAGE_${component}})
  set(changelog ${package_dir}/${QUORVEL_PACKAGE}/changelog)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${changelog} @ONLY)
  add_custom_command(OUTPUT ${changelog}.gz
    COMMAND ${QUORVEL_GZIP} -9nc ${changelog} > ${changelog}.gz
    DEPENDS ${changelog} VERBATIM)
  install(FILES ${package_dir}/copyright ${changelog}.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${QUORVEL_PACKAGE} COMPONENT ${component})
  set(package_files ${package_files} ${changelog}.gz PARENT_SCOPE)
endfunction()

# Manual pages from the programs' own --help and --version, so they cannot drift.
function(quorvel_man_page program component summary)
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
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${component})
  set(package_files ${package_files} ${page} PARENT_SCOPE)
endfunction()

set(components)
if(TARGET quorvel-term)
  list(APPEND components term)
  quorvel_package_doc(term)
  quorvel_man_page(quorvel-term term "calculator for preparing laboratory solutions, in a terminal")
endif()
if(TARGET quorvel)
  list(APPEND components window)
  quorvel_package_doc(window)
  quorvel_man_page(quorvel window "calculator for preparing laboratory solutions")
endif()

# The desktop entry's icon in the sizes of today's desktops, from the icon's generator.
if(TARGET quorvel)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  install(FILES ${PROJECT_SOURCE_DIR}/res/quorvel.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps COMPONENT window)
  foreach(side 48 64 128)
    set(icon ${package_dir}/icons/${side}/quorvel.png)
    add_custom_command(OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${package_dir}/icons/${side}
      COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/res/make_icon.py ${icon} ${side}
      DEPENDS ${PROJECT_SOURCE_DIR}/res/make_icon.py VERBATIM)
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps
            COMPONENT window)
    list(APPEND package_files ${icon})
  endforeach()
endif()

add_custom_target(quorvel_package_files ALL DEPENDS ${package_files})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "Quorvel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${QUORVEL_MAINTAINER}")
# CPack's value for "no summary": each package's description below brings its own first line.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${components})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)

# Each description: its summary, then paragraphs (CPack indents them as Debian wants).
set(what_it_finds
    "Finds the volume of solution that holds a weight of solute, the weight of
solute for a volume, the concentration of a weight in a volume, dilutions
(also across molar, normal, percent by weight, weight per volume percent,
ppm and ppm of one ion) and densities.")
set(CPACK_DEBIAN_TERM_PACKAGE_NAME quorvel-term)
set(CPACK_DEBIAN_TERM_DESCRIPTION
    "calculator for preparing laboratory solutions, in a terminal
${what_it_finds}

The calculator full-screen in a terminal (ncurses) or line by line, a batch
command for scripts, and formula weights from chemical formulas. It needs
no graphical desktop.")
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME quorvel)
set(CPACK_DEBIAN_WINDOW_DESCRIPTION
    "calculator for preparing laboratory solutions, in a window
${what_it_finds}

A desktop window painted like a hand-held calculator (Qt 6), with its help
and a formula dialog. Without a display it points to quorvel-term, which
runs the same calculator in a terminal.")
# Fonts the window's designed font names are mapped to; the terminal calculator, which the
# window names when there is no display.
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS quorvel-term)
include(CPack)
