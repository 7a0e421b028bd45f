# SPDX-License-Identifier: MIT
# 64-bit ARM: long double is IEEE quad; __int128.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(QUORVEL_CROSS_TRIPLET aarch64-linux-gnu)
set(QUORVEL_CROSS_QEMU aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
