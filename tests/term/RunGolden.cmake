# SPDX-License-Identifier: MIT
# Runs the batch command on one golden key script and compares its output with the expected file.
# -DPROGRAM=... -DINPUT=NAME.in -DEXPECTED=NAME.out
execute_process(COMMAND ${PROGRAM} INPUT_FILE ${INPUT} OUTPUT_VARIABLE actual RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs\n--- expected\n${expected}--- actual\n${actual}")
endif()
