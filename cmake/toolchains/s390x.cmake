# SPDX-License-Identifier: MIT
# IBM Z, big-endian: long double is IEEE quad; __int128.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(QUORVEL_CROSS_TRIPLET s390x-linux-gnu)
set(QUORVEL_CROSS_QEMU s390x)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
