# SPDX-License-Identifier: MIT
# The part every cross toolchain shares: Debian's cross compiler for QUORVEL_CROSS_TRIPLET, static
# programs (qemu-user then runs them without the target's libraries), and qemu-user as the
# emulator for anything CMake runs on the build machine (test discovery, ctest).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${QUORVEL_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QUORVEL_CROSS_TRIPLET}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${QUORVEL_CROSS_QEMU}-static)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Libraries and packages only from the target's tree; programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${QUORVEL_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Header-only and the same for every architecture; Debian's cross compilers search /usr/include.
set(nlohmann_json_DIR /usr/share/cmake/nlohmann_json)
