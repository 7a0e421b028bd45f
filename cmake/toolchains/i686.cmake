# SPDX-License-Identifier: MIT
# 32-bit x86: long double is the x87 format; no __int128.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QUORVEL_CROSS_TRIPLET i686-linux-gnu)
set(QUORVEL_CROSS_QEMU i386)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
