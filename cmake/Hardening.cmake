# SPDX-License-Identifier: MIT
# Debian's hardening flags (dpkg-buildflags with hardening=+all) for the programs of a native
# build: stack protection, source fortification at level 3 (level 2 finds no call to protect in
# the terminal calculator), a read-only relocation table bound at start, position-independent
# executables. Not for sanitizer builds, whose own checks these would hide, nor for cross or
# WebAssembly builds, whose programs are not installed.
option(QUORVEL_HARDEN "Build with Debian's hardening flags" ON)
if(NOT QUORVEL_HARDEN OR CMAKE_CROSSCOMPILING OR EMSCRIPTEN)
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat
  -Werror=format-security
  # Fortification needs the optimizer: glibc warns without it.
  $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE$<SEMICOLON>-D_FORTIFY_SOURCE=3>)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
  add_compile_options(-fcf-protection)
endif()
add_link_options(-Wl,-z,relro -Wl,-z,now)
