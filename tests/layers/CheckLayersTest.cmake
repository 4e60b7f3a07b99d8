# Runs the layer check over the fixture tree and compares what it reports with
# expected.txt: each fault once, and nothing for the includes the order allows.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${HERE}/fixture -DLAYERS=${LAYERS} -P ${CHECK}
                RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output_out)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with upward includes")
endif()
string(REPLACE "\n" ";" lines "${output}${output_out}")
set(found "")
foreach(line IN LISTS lines)
  if(line MATCHES "( includes | holds sources )")
    list(APPEND found "${line}")
  endif()
endforeach()
file(STRINGS ${HERE}/expected.txt expected)
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n" found "${found}")
  message(FATAL_ERROR "the check reported:\n${found}")
endif()
