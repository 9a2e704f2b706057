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

# One run per row of the fault table: the fault flips exactly its case, or, where the row gives the
# table's own result, changes no case (it must still fire), in the whole run or in a run of the
# row's suite alone; an eighth field checks the run's log at message level.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scenario_expected}/faults.tsv
                                                               ${scenario_expected}/tolm.tsv ${scenario_expected}/vexa.tsv)
file(STRINGS ${scenario_expected}/faults.tsv fault_rows)
foreach(row IN LISTS fault_rows)
  if(row MATCHES "^#" OR row STREQUAL "")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${row}")
  list(LENGTH fields field_count)
  if(field_count LESS 6 OR field_count GREATER 8)
    message(FATAL_ERROR "faults.tsv: a row has six tab-separated fields, and an optional seventh and eighth: ${row}")
  endif()
  list(GET fields 0 family)
  list(GET fields 1 operation)
  list(GET fields 2 fault)
  list(GET fields 3 suite)
  list(GET fields 4 case)
  list(GET fields 5 result)
  set(scope whole)
  if(field_count GREATER_EQUAL 7)
    list(GET fields 6 scope)
  endif()
  if(family STREQUAL "tolm")
    set(generation TL)
  elseif(family STREQUAL "vexa")
    set(generation VX)
  else()
    message(FATAL_ERROR "faults.tsv: unknown family ${family}")
  endif()
  set(row_settings)
  if(scope STREQUAL "suite")
    list(APPEND row_settings SUITE=${suite})
  elseif(NOT scope STREQUAL "whole")
    message(FATAL_ERROR "faults.tsv: the run of a row is whole or suite, not ${scope}: ${row}")
  endif()
  if(field_count EQUAL 8)
    list(GET fields 7 log_check)
    if(log_check MATCHES "^has (.+)$")
      list(APPEND row_settings "LOG_MATCH=${CMAKE_MATCH_1}" LOG_LEVEL=message)
    elseif(log_check MATCHES "^lacks (.+)$")
      list(APPEND row_settings "LOG_MISMATCH=${CMAKE_MATCH_1}" LOG_LEVEL=message)
    else()
      message(FATAL_ERROR "faults.tsv: the log check of a row is \"has <regex>\" or \"lacks <regex>\": ${row}")
    endif()
  endif()
  # The table's result for the case: the same result means no case changes, and no flip.
  file(STRINGS ${scenario_expected}/${family}.tsv table_row REGEX "^${suite}\t${case}\t")
  if(NOT table_row)
    message(FATAL_ERROR "faults.tsv: ${suite}/${case} is not in expected/${family}.tsv: ${row}")
  endif()
  string(REPLACE "\t" ";" table_fields "${table_row}")
  list(GET table_fields 2 table_result)
  if(NOT result STREQUAL table_result)
    list(APPEND row_settings "FLIP=${suite}|${case}|${result}")
  endif()
  string(REGEX REPLACE "[^A-Za-z0-9_]+" "_" operation_name "${operation}")
  add_scenario_run(scenario-fault-${family}-${operation_name}-${case} GENERATION ${generation} MODE table
                   SETTINGS "FAULT=${operation} ${fault}" ${row_settings})
endforeach()

# Faults on different calls of one operation are armed together, and each flips its case.
add_scenario_run(scenario-faults-on-two-calls-of-one-operation GENERATION TL MODE table SETTINGS
                 "FAULT=Terminal::upload_file#2 Terminal_exception the disk is full"
                 "OVERRIDE=SIMULATOR.FAULT_2=Terminal::upload_file#3 Communication_exception the upload was cut off"
                 "FLIP=Auto_ts_load_file_1|test_load_video_demo|failed|Auto_ts_load_file_1|test_load_audio_access_granted|aborted")

# A fault armed on an operation that no call makes never fires: the run goes on as without it, and
# standard error names the setting when the run ends.
add_scenario_run(scenario-fault-never-fired GENERATION TL MODE table SETTINGS SUITE=Auto_ts_load_file_1
                 "OVERRIDE=SIMULATOR.FAULT_2=Terminal::download_fil Terminal_exception the disk is full"
                 "STDERR_MATCH=the fault of SIMULATOR\\.FAULT_2=Terminal::download_fil Terminal_exception the disk is full never fired")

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
add_scenario_run(scenario-ini-flag-yes GENERATION TL MODE setup-error SETTINGS
                 "OVERRIDE=TERMINAL.MIFARE_SUPPORT=yes")
add_scenario_run(scenario-ini-repeated-key GENERATION VX MODE setup-error SETTINGS
                 "OVERRIDE=TERMINAL.IP_ADDRESS=127.0.0.22|TERMINAL.IP_ADDRESS =127.0.0.23")

# Port texts: "<run name>|<generation>|<key>|<text>|accepted or refused". A port converts whole by
# the stream conversion, which takes a leading "+" and leading zeros; a minus sign is refused, since
# the conversion would wrap "-1" to 65535. An accepted plain port is the simulated terminal's port
# too, so the file-loading suite connects and passes.
set(port_texts
    "65535|VX|PORT_NUMBER|65535|accepted"
    "plus|TL|PORT_NUMBER|+11010|accepted"
    "leading-zero|VX|PORT_NUMBER|011010|accepted"
    "65536|VX|PORT_NUMBER|65536|refused"
    "negative|VX|SSL_PORT_NUMBER|-1|refused"
    "minus-zero|TL|PORT_NUMBER|-0|refused"
    "plus-minus|TL|SSL_PORT_NUMBER|+-11011|refused"
    "plus-only|VX|PORT_NUMBER|+|refused"
    "trailing-text|TL|PORT_NUMBER|11010x|refused"
    "inner-space|VX|PORT_NUMBER|110 10|refused"
    "hexadecimal|TL|PORT_NUMBER|0x2B02|refused"
    "empty|VX|SSL_PORT_NUMBER||refused")
foreach(port_text IN LISTS port_texts)
  string(REPLACE "|" ";" fields "${port_text}")
  list(GET fields 0 name)
  list(GET fields 1 generation)
  list(GET fields 2 key)
  list(GET fields 3 text)
  list(GET fields 4 outcome)
  if(outcome STREQUAL "accepted")
    add_scenario_run(scenario-ini-port-${name} GENERATION ${generation} MODE table SETTINGS
                     "OVERRIDE=TERMINAL.${key}=${text}" SUITE=Auto_ts_load_file_1)
  else()
    add_scenario_run(scenario-ini-port-${name} GENERATION ${generation} MODE setup-error SETTINGS
                     "OVERRIDE=TERMINAL.${key}=${text}")
  endif()
endforeach()

# The SIMULATOR section: a setting the simulated terminal cannot use stops the run before its first
# case, naming the key and the value. Keys name a setting exactly ("<run name>|<generation>|KEY=VALUE").
set(refused_simulator_settings
    "fault-names-no-operation|VX|FAULT=Nothing Terminal_exception"
    "fault-without-class|TL|FAULT=Terminal::upload_file"
    "fault-unknown-class|VX|FAULT_2=Terminal::upload_file No_such_exception the disk is full"
    "fault-call-0|TL|FAULT=Terminal::upload_file#0 Terminal_exception"
    "fault-call-text|TL|FAULT=Terminal::upload_file#second Terminal_exception"
    "fault-key-suffix|TL|FAULT_B=Terminal::upload_file Terminal_exception"
    "cards-key|VX|CARDS=DESFIRE"
    "card-read-key|VX|CARD_READ=EMPTY"
    "card-kind|TL|CARD_3=ICLASS"
    "card-reads-value|TL|CARD_READS=NONE"
    "family-lower-case|VX|FAMILY=vx"
    "second-finger|TL|FINGER_2=./data/finger.tpl"
    "finger-missing|VX|FINGER=./data/no-such-finger.tpl"
    "users-without-capacity|VX|USERS=12")
foreach(refused IN LISTS refused_simulator_settings)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|(.*)$" _ "${refused}")
  add_scenario_run(scenario-simulator-refuses-${CMAKE_MATCH_1} GENERATION ${CMAKE_MATCH_2} MODE refused SETTINGS
                   "OVERRIDE=SIMULATOR.${CMAKE_MATCH_3}" "REFUSED=${CMAKE_MATCH_3}")
endforeach()

# Two faults armed on the same call of one operation ("op" and "op#1" are the same call): the later
# key in the file is refused, naming the earlier ("<run name>|<generation>|KEY=VALUE|KEY=VALUE").
set(refused_fault_pairs
    "fault-same-call|VX|FAULT=Terminal::upload_file Terminal_exception first|FAULT_2=Terminal::upload_file Communication_exception second"
    "fault-same-call-numbered|TL|FAULT=Terminal::upload_file#1 Terminal_exception|FAULT_3=Terminal::upload_file Terminal_exception"
    "fault-same-later-call|VX|FAULT_2=Terminal::download_file#3 Terminal_exception|FAULT_5=Terminal::download_file#3 File_not_found_exception"
    "fault-same-call-keys-reversed|TL|FAULT_4=Terminal::connect#2 Connection_failed_exception|FAULT=Terminal::connect#2 Terminal_exception")
foreach(pair IN LISTS refused_fault_pairs)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|(([^=|]*)=([^|]*))\\|(([^=|]*)=([^|]*))$" _ "${pair}")
  set(name ${CMAKE_MATCH_1})
  set(generation ${CMAKE_MATCH_2})
  set(armed ${CMAKE_MATCH_3})
  set(armed_key ${CMAKE_MATCH_4})
  set(refused ${CMAKE_MATCH_6})
  string(REGEX REPLACE "#.*| .*" "" operation "${CMAKE_MATCH_8}")
  add_scenario_run(scenario-simulator-refuses-${name} GENERATION ${generation} MODE refused SETTINGS
                   "OVERRIDE=SIMULATOR.${armed}|SIMULATOR.${refused}" "REFUSED=${refused}"
                   "STDERR_MATCH=: the same call of ${operation} is armed by SIMULATOR\\.${armed_key}[^_0-9]")
endforeach()

# Credentials: the program run with none in its environment names each variable on standard error
# and goes on; with all of them set it names none, and no value shows in its output.
add_scenario_run(scenario-credentials-unset GENERATION VX MODE table SETTINGS SUITE=Auto_ts_load_file_1
                 CREDENTIALS=unset)
add_scenario_run(scenario-credentials-set GENERATION VX MODE table SETTINGS SUITE=Auto_ts_kms_1 CREDENTIALS=set)

# A terminal that reports more enrolled users than room: the bulk case finds no free room (never the
# wrapped difference of some four thousand million records) and stops at its requirement.
add_scenario_run(scenario-users-over-capacity GENERATION VX MODE all SETTINGS
                 "OVERRIDE=SIMULATOR.USERS=12/10" SUITE=Auto_ts_database_proxy_2/test_add_users_3 ALL_RESULT=aborted
                 "LOG_MATCH=critical check nb_free_records >= nb_extra_records has failed")

# The TLS suite with the material missing and no generator where it looks for it (the run directory
# lies one level deeper): the log gives the generator's exit code, not the runtime's wait status.
# The shell's code for a command not found is 127 (as a wait status 32512); cmd.exe's is its own.
set(missing_generator_code 127)
if(WIN32)
  set(missing_generator_code "[0-9]+")
endif()
add_scenario_run(scenario-tls-generator-exit-code GENERATION TL MODE all SETTINGS
                 RUN_DIR=${scenario_runs}/generator-exit-code/run SUITE=Auto_ts_ssl_1 ALL_RESULT=failed LOG_LEVEL=message
                 "LOG_MATCH=the certificate generator ended with exit code ${missing_generator_code}\\.")

# The biometric suite alone: its event handlers run on the core's threads, so the thread-checking
# tree runs it too.
add_scenario_run(scenario-bio-manager GENERATION VX MODE table SETTINGS SUITE=Auto_ts_bio_manager_1)
ruvo_thread_checked(scenario-bio-manager ruvo-core-tests scenario-check)

# scripts/scenario as a user runs it, with this tree's programs: a whole run compared with the
# family's table, and runs with options ending with the program's own code, also when no report
# was written. The script is bash and builds with this tree's generator: Linux builds only.
if(NOT CMAKE_CROSSCOMPILING AND NOT WIN32)
  add_test(NAME scenario-script
           COMMAND ${CMAKE_COMMAND} -DSCRIPT=${PROJECT_SOURCE_DIR}/scripts/scenario -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -P ${CMAKE_CURRENT_LIST_DIR}/scenario_script_test.cmake)
  set_tests_properties(scenario-script PROPERTIES TIMEOUT ${scenario_timeout} LABELS scenario RUN_SERIAL TRUE)
endif()
