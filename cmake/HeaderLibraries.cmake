# SPDX-License-Identifier: MIT
# The header-only libraries of Debian's packages, as each package's own CMake target, visible in
# every folder: fast_float for the core's number reading, the JSON library for the batch
# command's trace. They are the same for every architecture, so a cross build takes the build
# machine's. For WebAssembly the target names a copy of the library's own headers instead, since
# the host's include folder would shadow the WebAssembly system headers.
function(quorvel_header_library package target folder)
  find_package(${package} REQUIRED GLOBAL NO_CMAKE_FIND_ROOT_PATH)
  if(NOT EMSCRIPTEN)
    return()
  endif()
  get_target_property(includes ${target} INTERFACE_INCLUDE_DIRECTORIES)
  find_path(QUORVEL_${package}_INCLUDE ${folder} PATHS ${includes} NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(copy ${CMAKE_BINARY_DIR}/host-headers/${package})
  file(COPY ${QUORVEL_${package}_INCLUDE}/${folder} DESTINATION ${copy})
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${copy})
endfunction()

quorvel_header_library(FastFloat FastFloat::fast_float fast_float)
if(QUORVEL_BUILD_TERM OR EMSCRIPTEN)
  quorvel_header_library(nlohmann_json nlohmann_json::nlohmann_json nlohmann)
endif()
