# SPDX-License-Identifier: MIT
# 32-bit ARM, hard float: long double is double; no __int128.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(QUORVEL_CROSS_TRIPLET arm-linux-gnueabihf)
set(QUORVEL_CROSS_QEMU arm)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
