# SPDX-License-Identifier: MIT
# Runs the batch command on one golden key script and compares its output with the expected file.
# -DPROGRAM=... -DINPUT=NAME.in -DEXPECTED=NAME.out
# The exit status follows from the output: 3 when an answer raised an arithmetic error, else 0.
execute_process(COMMAND ${PROGRAM} INPUT_FILE ${INPUT} OUTPUT_VARIABLE actual RESULT_VARIABLE rc)
file(READ ${EXPECTED} expected)
set(status 0)
if(expected MATCHES "(^|\n)error: ")
  set(status 3)
endif()
if(NOT rc EQUAL status)
  message(FATAL_ERROR "exit code ${rc}, expected ${status}")
endif()
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs\n--- expected\n${expected}--- actual\n${actual}")
endif()
