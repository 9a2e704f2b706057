# Runs scripts/scenario as a user does, with the programs of the build tree BUILD_DIR, and checks
# how each run ends: a whole run compared with the family's table, and runs with Boost.Test
# options, which end with the program's own exit code, also when the program wrote no report.
#   cmake -DSCRIPT=<scripts/scenario> -DBUILD_DIR=<build tree> -P scenario_script_test.cmake
set(failures "")

# run(<expected exit code or "program"> <texts the output must hold>... ARGS <script arguments>...)
function(run expected)
  cmake_parse_arguments(PARSE_ARGV 1 run "" "" "ARGS")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SCENARIO_BUILD_DIR=${BUILD_DIR} bash ${SCRIPT} ${run_ARGS}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(JOIN " " what scripts/scenario ${run_ARGS})
  if(expected STREQUAL "program")
    # The exit code the script printed as the program's must be the one it ended with.
    if(NOT out MATCHES "exit code ([0-9]+)")
      string(APPEND failures "${what}: no exit code printed\n")
    elseif(NOT CMAKE_MATCH_1 STREQUAL code)
      string(APPEND failures "${what}: the program ended with ${CMAKE_MATCH_1}, the script with ${code}\n")
    endif()
  elseif(NOT code STREQUAL expected)
    string(APPEND failures "${what}: exit code ${code}, expected ${expected}\n${out}\n${err}\n")
  endif()
  foreach(text IN LISTS run_UNPARSED_ARGUMENTS)
    string(FIND "${out}${err}" "${text}" at)
    if(at EQUAL -1)
      string(APPEND failures "${what}: the output lacks \"${text}\"\n${out}\n${err}\n")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

run(0 "Every case as expected for this family" "TL: " " passed, " ARGS TL)
run(200 "(no report was written)" "exit code 200" ARGS TL --run_test=No_such_suite)
run(200 "(no report was written)" "exit code 200" ARGS TL --no_such_option)
run(program "not compared" ARGS TL --run_test=Auto_ts_kms_1)
run(2 "usage: scripts/scenario" ARGS XX)

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
