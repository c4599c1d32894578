# Runs COMMAND ARGS FILE and fails on a non-zero status or on any line it
# writes to standard error other than desktop-file-validate's hints.
execute_process(COMMAND ${COMMAND} ${ARGS} ${FILE}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
string(REGEX REPLACE "[^\n]*: hint: [^\n]*\n?" "" errors "${errors}")
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "${COMMAND} ${FILE}: status ${status}\n${errors}")
endif()
