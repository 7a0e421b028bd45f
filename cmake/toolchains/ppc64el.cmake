# SPDX-License-Identifier: MIT
# 64-bit POWER, little-endian: long double is IBM double-double; __int128.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(QUORVEL_CROSS_TRIPLET powerpc64le-linux-gnu)
set(QUORVEL_CROSS_QEMU ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
