# The scenario program's runs under ctest, each in its own run directory of the build tree: a run
# per terminal family against the expected results, the fault runs of expected/faults.tsv, and
# the configuration file's edge cases.
add_executable(scenario-check ${CMAKE_CURRENT_LIST_DIR}/check_report.cpp)
target_link_libraries(scenario-check PRIVATE Boost::headers)

set(scenario_expected ${CMAKE_CURRENT_SOURCE_DIR}/expected)
set(scenario_runs ${CMAKE_CURRENT_BINARY_DIR}/runs)
# In a cross build the program and the checker run through the build's emulator (wine), whose C:
# drive lies in its prefix; a run takes several times as long there (the bulk user cases most).
set(scenario_runner "")
set(scenario_timeout 180)
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(scenario_timeout 900)
  set(scenario_runner -DRUNNER=${CMAKE_CROSSCOMPILING_EMULATOR})
  if(RUVO_WINE_PREFIX)
    list(APPEND scenario_runner -DRUNNER_DRIVE_C=${RUVO_WINE_PREFIX}/drive_c)
  endif()
endif()

add_test(NAME scenario-check-outcomes
         COMMAND ${CMAKE_COMMAND} -DCHECKER=$<TARGET_FILE:scenario-check> -DWORK_DIR=${scenario_runs}/check-outcomes
                 ${scenario_runner} -P ${CMAKE_CURRENT_LIST_DIR}/check_report_test.cmake)
set_tests_properties(scenario-check-outcomes PROPERTIES LABELS scenario)

# add_scenario_run(NAME GENERATION TL|VX MODE ... [any further -D settings of run_scenario.cmake])
function(add_scenario_run name)
  cmake_parse_arguments(PARSE_ARGV 1 run "" "GENERATION;MODE" "SETTINGS")
  if(run_GENERATION STREQUAL "TL")
    set(table ${scenario_expected}/tolm.tsv)
  else()
    set(table ${scenario_expected}/vexa.tsv)
  endif()
  set(definitions)
  foreach(setting IN LISTS run_SETTINGS)
    list(APPEND definitions "-D${setting}")
  endforeach()
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:ruvo-core-tests> -DCHECKER=$<TARGET_FILE:scenario-check>
                   -DRUN_DIR=${scenario_runs}/${name} -DGENERATION=${run_GENERATION} -DTABLE=${table}
                   -DMODE=${run_MODE} ${scenario_runner} ${definitions} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run_scenario.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${scenario_timeout} LABELS scenario)
endfunction()

add_scenario_run(scenario-tolm GENERATION TL MODE table)
add_scenario_run(scenario-vexa GENERATION VX MODE table)

# One run per row of the fault table: the fault flips exactly its case.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scenario_expected}/faults.tsv)
file(STRINGS ${scenario_expected}/faults.tsv fault_rows)
foreach(row IN LISTS fault_rows)
  if(row MATCHES "^#" OR row STREQUAL "")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${row}")
  list(LENGTH fields field_count)
  if(NOT field_count EQUAL 6)
    message(FATAL_ERROR "faults.tsv: a row has six tab-separated fields: ${row}")
  endif()
  list(GET fields 0 family)
  list(GET fields 1 operation)
  list(GET fields 2 fault)
  list(GET fields 3 suite)
  list(GET fields 4 case)
  list(GET fields 5 result)
  if(family STREQUAL "tolm")
    set(generation TL)
  elseif(family STREQUAL "vexa")
    set(generation VX)
  else()
    message(FATAL_ERROR "faults.tsv: unknown family ${family}")
  endif()
  string(REGEX REPLACE "[^A-Za-z0-9_]+" "_" operation_name "${operation}")
  add_scenario_run(scenario-fault-${family}-${operation_name}-${case} GENERATION ${generation} MODE table
                   SETTINGS "FAULT=${operation} ${fault}" "FLIP=${suite}|${case}|${result}")
endforeach()

# A generation other than TL or VX is no set-up error: the run goes on and the terminal refuses the
# connections (application protocol 0). Spaces around a value do not count.
add_scenario_run(scenario-ini-generation-lower-case GENERATION TL MODE all SETTINGS
                 "OVERRIDE=TERMINAL.TERMINAL_GENERATION=tl|SIMULATOR.FAMILY=TL" SUITE=Auto_ts_load_file_1
                 ALL_RESULT=aborted "LOG_MATCH=refuses application protocol 0")
add_scenario_run(scenario-ini-generation-empty GENERATION VX MODE all SETTINGS
                 "OVERRIDE=TERMINAL.TERMINAL_GENERATION=|SIMULATOR.FAMILY=VX" SUITE=Auto_ts_load_file_1
                 ALL_RESULT=aborted "LOG_MATCH=refuses application protocol 0")
# A program that mixed up the generations would connect to the other family with its protocol.
add_scenario_run(scenario-ini-generation-tl-on-vexa GENERATION TL MODE all SETTINGS
                 "OVERRIDE=SIMULATOR.FAMILY=VX" SUITE=Auto_ts_load_file_1 ALL_RESULT=aborted
                 "LOG_MATCH=refuses application protocol 1")
add_scenario_run(scenario-ini-generation-spaces GENERATION VX MODE table SETTINGS
                 "OVERRIDE=TERMINAL.TERMINAL_GENERATION=   VX  " SUITE=Auto_ts_load_file_1)

# The configuration file: what stops the run before its first case, and what does not.
add_scenario_run(scenario-ini-no-image-section GENERATION VX MODE setup-error SETTINGS OMIT_SECTION=IMAGE)
add_scenario_run(scenario-ini-port-65536 GENERATION VX MODE setup-error SETTINGS
                 "OVERRIDE=TERMINAL.PORT_NUMBER=65536")
add_scenario_run(scenario-ini-port-negative GENERATION VX MODE setup-error SETTINGS
                 "OVERRIDE=TERMINAL.SSL_PORT_NUMBER=-1")
add_scenario_run(scenario-ini-port-trailing-text GENERATION TL MODE setup-error SETTINGS
                 "OVERRIDE=TERMINAL.PORT_NUMBER=11010x")
add_scenario_run(scenario-ini-flag-yes GENERATION TL MODE setup-error SETTINGS
                 "OVERRIDE=TERMINAL.MIFARE_SUPPORT=yes")
add_scenario_run(scenario-ini-repeated-key GENERATION VX MODE setup-error SETTINGS
                 "OVERRIDE=TERMINAL.IP_ADDRESS=127.0.0.22|TERMINAL.IP_ADDRESS =127.0.0.23")

# The biometric suite alone: its event handlers run on the core's threads, so the thread-checking
# tree runs it too.
add_scenario_run(scenario-bio-manager GENERATION VX MODE table SETTINGS SUITE=Auto_ts_bio_manager_1)
ruvo_thread_checked(scenario-bio-manager ruvo-core-tests scenario-check)
