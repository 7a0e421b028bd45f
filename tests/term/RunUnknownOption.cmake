# SPDX-License-Identifier: MIT
# An unknown option: usage on standard error, nothing on standard output, exit code 2.
execute_process(COMMAND ${PROGRAM} --frobnicate V OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "usage: quorvel-term")
  message(FATAL_ERROR "rc=${rc}\nstdout: ${out}\nstderr: ${err}")
endif()
