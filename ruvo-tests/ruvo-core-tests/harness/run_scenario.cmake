# Runs the scenario program once, in a run directory prepared from scratch, against the simulated
# terminal its Test_config.ini describes, and checks the outcome.
#
#   cmake -DPROGRAM=... -DCHECKER=... -DRUN_DIR=... -DGENERATION=TL|VX -DMODE=... [...] -P run_scenario.cmake
#
# MODE prepare      only the run directory: scripts/scenario runs the program itself
#      table        every case's result as TABLE gives it (FLIP: "suite|case|result" changes one,
#                   "suite|case|result|suite|case|result" two, ...)
#      all          every case reported has the result ALL_RESULT (with SUITE: that suite's cases)
#      setup-error  the program stops before the first case: exit code 200, "Test setup error: " in
#                   the report file, an empty log file
#      refused      the simulated terminal refuses the SIMULATOR setting REFUSED ("KEY=VALUE") and the
#                   run stops before the first case: exit code 200, "Test setup error: " in the report
#                   file, and a log file that holds only Boost.Test's first line and the error naming
#                   the setting, which standard error names too
# SUITE             run only this suite, or "SUITE/CASE" only this case (Boost.Test's --run_test)
# RUN_TEST          run only the cases of this Boost.Test filter (for instance a few cases of a
#                   suite), without SUITE: TABLE then lists exactly those cases
# CARDS             the cards in the simulated card field, in field order, separated by "|"
#                   (default "DESFIRE|MIFARE")
# LOG_LEVEL         Boost.Test's log level (--log_level)
# OVERRIDE          "SECTION.KEY=VALUE" entries, separated by "|", that replace or add configuration
#                   keys
# OMIT_SECTION      a configuration section left out of the file
# LOG_MATCH         a regular expression the log file must match
# LOG_MISMATCH      a regular expression the log file must not match
# FAULT             a fault armed in the simulated terminal: "<operation>[#<call>] <exception class>
#                   [message]"; it must fire
# STDERR_MATCH      a regular expression the program's standard error must match
# CREDENTIALS       unset: the credential variables are taken out of the program's environment,
#                   and standard error must name each of them; set: each is set (a throw-away value
#                   where the environment has none or an empty one), and standard error names none
#                   of them, nor does any value show in the standard output or error, the log or
#                   the report
# RUNNER            a program that runs the scenario program and the checker (the cross build's wine
#                   runner); RUNNER_DRIVE_C the folder its programs see as drive C:
cmake_minimum_required(VERSION 3.25)

foreach(required RUN_DIR GENERATION MODE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "run_scenario.cmake needs -D${required}=...")
  endif()
endforeach()

# Throw-away credentials of the simulated terminal, unless the caller's environment has its own
# (CREDENTIALS=unset: none at all). The program and the simulator read the same variables; the
# values are never printed.
if(DEFINED CREDENTIALS AND NOT CREDENTIALS MATCHES "^(set|unset)$")
  message(FATAL_ERROR "CREDENTIALS is set or unset, not ${CREDENTIALS}")
endif()
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/throwaway_credentials.env" credentials REGEX "^[A-Z_]+=")
set(credential_names)
foreach(credential IN LISTS credentials)
  string(REGEX MATCH "^([^=]*)=(.*)$" _ "${credential}")
  list(APPEND credential_names "${CMAKE_MATCH_1}")
  if(CREDENTIALS STREQUAL "unset")
    unset(ENV{${CMAKE_MATCH_1}})
  elseif(NOT DEFINED ENV{${CMAKE_MATCH_1}} OR (CREDENTIALS STREQUAL "set" AND "$ENV{${CMAKE_MATCH_1}}" STREQUAL ""))
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
  endif()
endforeach()

# --- the run directory --------------------------------------------------------------------------
file(REMOVE_RECURSE "${RUN_DIR}")
file(MAKE_DIRECTORY "${RUN_DIR}/data/fingerprints" "${RUN_DIR}/media")
# Where the biometric suite writes its raw images: a folder of the run directory here, the C: drive
# of the programs run through RUNNER.
if(DEFINED RUNNER_DRIVE_C)
  file(MAKE_DIRECTORY "${RUNNER_DRIVE_C}/Workspace/Temp/Images")
else()
  file(MAKE_DIRECTORY "${RUN_DIR}/C:/Workspace/Temp/Images")
endif()

# Templates: distinct synthetic bytes, no fingerprint.
function(write_template path seed length)
  set(bytes "SYNTHETIC TEMPLATE ${seed}, NOT A FINGERPRINT:")
  set(hash "${seed}")
  string(LENGTH "${bytes}" size)
  while(size LESS length)
    string(SHA256 hash "${hash}")
    string(APPEND bytes "${hash}")
    string(LENGTH "${bytes}" size)
  endwhile()
  string(SUBSTRING "${bytes}" 0 ${length} bytes)
  file(WRITE "${path}" "${bytes}")
endfunction()
write_template("${RUN_DIR}/data/fingerprints/F0000001.tpl" 1 300)
write_template("${RUN_DIR}/data/fingerprints/F0000002.tpl" 2 320)
write_template("${RUN_DIR}/data/fingerprints/F0000003.tpl" 3 340)
write_template("${RUN_DIR}/data/finger.tpl" 9 310)

# Media: placeholders the simulated terminal stores like any file.
file(WRITE "${RUN_DIR}/media/demo.mp4" "placeholder video of the scenario run\n")
file(WRITE "${RUN_DIR}/media/access_granted.wav" "placeholder sound: access granted\n")
file(WRITE "${RUN_DIR}/media/access_refused.wav" "placeholder sound: access refused\n")
file(WRITE "${RUN_DIR}/media/dynamic_message.png" "placeholder image of a dynamic message\n")

# --- Test_config.ini ------------------------------------------------------------------------------
if(GENERATION STREQUAL "TL")
  set(address 127.0.0.21)
  set(flags "ICLASS_SUPPORT=1" "DESFIRE_SUPPORT=true" "MIFARE_SUPPORT=1" "Q3_CARDS_SUPPORT=0"
            "RSA_KEYS_SUPPORT=false")
else()
  set(address 127.0.0.22)
  set(flags "ICLASS_SUPPORT=1" "DESFIRE_SUPPORT=1" "MIFARE_SUPPORT=true" "Q3_CARDS_SUPPORT=1"
            "RSA_KEYS_SUPPORT=1")
endif()
set(entries "TERMINAL.IP_ADDRESS=${address}" "TERMINAL.PORT_NUMBER=11010" "TERMINAL.SSL_PORT_NUMBER=11011")
foreach(flag IN LISTS flags)
  list(APPEND entries "TERMINAL.${flag}")
endforeach()
list(APPEND entries "TERMINAL.TERMINAL_GENERATION=${GENERATION}" "VIDEO.DEMO=./media/demo.mp4"
     "AUDIO.ACCESS_REFUSED=./media/access_refused.wav" "AUDIO.ACCESS_GRANTED=./media/access_granted.wav"
     "IMAGE.DYNAMIC_MESSAGE=./media/dynamic_message.png" "SIMULATOR.FINGER=./data/finger.tpl")
if(NOT DEFINED CARDS)
  set(CARDS "DESFIRE|MIFARE")
endif()
string(REPLACE "|" ";" cards "${CARDS}")
set(card_number 1)
foreach(card IN LISTS cards)
  if(card_number EQUAL 1)
    list(APPEND entries "SIMULATOR.CARD=${card}")
  else()
    list(APPEND entries "SIMULATOR.CARD_${card_number}=${card}")
  endif()
  math(EXPR card_number "${card_number} + 1")
endforeach()
if(DEFINED FAULT)
  list(APPEND entries "SIMULATOR.FAULT=${FAULT}")
endif()
string(REPLACE "|" ";" overrides "${OVERRIDE}")
foreach(override IN LISTS overrides)
  string(REGEX MATCH "^([^.=]+)\\.([^=]+)=" _ "${override}")
  list(FILTER entries EXCLUDE REGEX "^${CMAKE_MATCH_1}\\.${CMAKE_MATCH_2}=")
  list(APPEND entries "${override}")
endforeach()

set(ini "; Written by the scenario harness for one run.\n")
foreach(section TERMINAL VIDEO AUDIO IMAGE SIMULATOR)
  if(DEFINED OMIT_SECTION AND section STREQUAL OMIT_SECTION)
    continue()
  endif()
  string(APPEND ini "\n[${section}]\n")
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^${section}\\.([^=]+)=(.*)$")
      string(APPEND ini "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}\n")
    endif()
  endforeach()
endforeach()
file(WRITE "${RUN_DIR}/Test_config.ini" "${ini}")
if(MODE STREQUAL "prepare")
  return()
endif()
if(NOT DEFINED PROGRAM OR NOT DEFINED CHECKER)
  message(FATAL_ERROR "run_scenario.cmake needs -DPROGRAM=... and -DCHECKER=... to run")
endif()

# --- the run ------------------------------------------------------------------------------------
set(arguments --report_format=XML --report_level=detailed)
if(DEFINED SUITE AND DEFINED RUN_TEST)
  message(FATAL_ERROR "run_scenario.cmake takes SUITE or RUN_TEST, not both")
elseif(DEFINED SUITE)
  list(APPEND arguments "--run_test=${SUITE}")
elseif(DEFINED RUN_TEST)
  list(APPEND arguments "--run_test=${RUN_TEST}")
endif()
if(DEFINED LOG_LEVEL)
  list(APPEND arguments "--log_level=${LOG_LEVEL}")
endif()
set(runner "")
if(DEFINED RUNNER)
  set(runner "${RUNNER}")
endif()
# Standard input is closed, as in CI: nothing may wait for an operator.
execute_process(
  COMMAND sh -c "exec \"$0\" \"$@\" 0<&-" ${runner} "${PROGRAM}" ${arguments}
  WORKING_DIRECTORY "${RUN_DIR}"
  RESULT_VARIABLE exit_code
  OUTPUT_FILE "${RUN_DIR}/stdout.txt"
  ERROR_FILE "${RUN_DIR}/stderr.txt")

set(report_file "${RUN_DIR}/ruvo_core_tests_report.txt")
set(log_file "${RUN_DIR}/ruvo_core_tests_log.txt")
set(report "")
if(EXISTS "${report_file}")
  file(READ "${report_file}" report)
endif()

function(fail why)
  file(READ "${RUN_DIR}/stderr.txt" errors)
  message(FATAL_ERROR "${why}\nexit code: ${exit_code}\nstandard error:\n${errors}\nreport (${report_file}):\n${report}")
endfunction()

# A run-time checker's report fails the run, whatever the cases' results.
file(READ "${RUN_DIR}/stderr.txt" checker_output)
if(checker_output MATCHES "(Address|Leak|Thread)Sanitizer:|runtime error:")
  fail("a run-time checker reported a fault")
endif()

if(DEFINED STDERR_MATCH AND NOT checker_output MATCHES "${STDERR_MATCH}")
  fail("standard error does not match \"${STDERR_MATCH}\"")
endif()
# The program names each credential variable the environment does not set, and only those; no
# credential's value shows anywhere.
if(CREDENTIALS STREQUAL "unset")
  foreach(name IN LISTS credential_names)
    if(NOT checker_output MATCHES "(^|[^A-Z_])${name}([^A-Z_]|$)")
      fail("standard error does not name the unset ${name}")
    endif()
  endforeach()
elseif(CREDENTIALS STREQUAL "set")
  # Values first, and not through fail(), which would print them once more.
  foreach(output stdout.txt stderr.txt ruvo_core_tests_log.txt ruvo_core_tests_report.txt)
    set(text "")
    if(EXISTS "${RUN_DIR}/${output}")
      file(READ "${RUN_DIR}/${output}" text)
    endif()
    foreach(name IN LISTS credential_names)
      string(FIND "${text}" "$ENV{${name}}" at)
      if(NOT at EQUAL -1)
        message(FATAL_ERROR "${output} shows the value of ${name} (run directory ${RUN_DIR})")
      endif()
    endforeach()
  endforeach()
  foreach(name IN LISTS credential_names)
    if(checker_output MATCHES "(^|[^A-Z_])${name}([^A-Z_]|$)")
      fail("standard error names ${name}, which is set")
    endif()
  endforeach()
endif()
# The simulated terminal names an armed fault that never fired.
if(DEFINED FAULT AND checker_output MATCHES "never fired")
  fail("the armed fault never fired")
endif()

# A run stopped before its first case: exit code 200 and the "Test setup error: " line.
function(expect_setup_error)
  if(NOT exit_code EQUAL 200)
    fail("expected the set-up error exit code 200")
  endif()
  string(FIND "${report}" "Test setup error: " at)
  if(at EQUAL -1)
    fail("no \"Test setup error: \" line in the report file")
  endif()
endfunction()

if(MODE STREQUAL "refused")
  expect_setup_error()
  set(setting "SIMULATOR.${REFUSED}: ")
  string(FIND "${checker_output}" "${setting}" at)
  if(at EQUAL -1)
    fail("standard error does not name ${setting}")
  endif()
  file(STRINGS "${log_file}" log_lines)
  list(LENGTH log_lines log_line_count)
  set(log_ok FALSE)
  if(log_line_count EQUAL 2)
    list(GET log_lines 0 first)
    list(GET log_lines 1 second)
    string(FIND "${second}" "${setting}" at)
    if(first MATCHES "^Running [0-9]+ test cases?\\.\\.\\.\r?$" AND second MATCHES "fatal error: in \"Test setup\"" AND
       NOT at EQUAL -1)
      set(log_ok TRUE)
    endif()
  endif()
  if(NOT log_ok)
    file(READ "${log_file}" log)
    fail("the log file does not hold only the start of the run and the refusal of ${setting}:\n${log}")
  endif()
  return()
endif()

if(MODE STREQUAL "setup-error")
  expect_setup_error()
  if(NOT EXISTS "${log_file}")
    fail("no log file")
  endif()
  file(SIZE "${log_file}" log_size)
  if(NOT log_size EQUAL 0)
    file(READ "${log_file}" log)
    fail("the log file is not empty:\n${log}")
  endif()
  return()
endif()

# A run that went through its cases ends with 0 (all passed) or Boost.Test's failure code.
if(NOT exit_code EQUAL 0 AND NOT exit_code EQUAL 201)
  fail("the run did not go through its cases")
endif()

set(check ${runner} "${CHECKER}" "${report_file}" "${TABLE}")
if(DEFINED SUITE)
  list(APPEND check --suite "${SUITE}")
endif()
if(MODE STREQUAL "table")
  if(DEFINED FLIP)
    string(REPLACE "|" ";" flip "${FLIP}")
    list(LENGTH flip flip_fields)
    math(EXPR flip_rest "${flip_fields} % 3")
    if(flip_fields EQUAL 0 OR NOT flip_rest EQUAL 0)
      message(FATAL_ERROR "FLIP is \"suite|case|result\", once or more: ${FLIP}")
    endif()
    math(EXPR last_flip "${flip_fields} - 1")
    foreach(at RANGE 0 ${last_flip} 3)
      math(EXPR case_at "${at} + 1")
      math(EXPR result_at "${at} + 2")
      list(GET flip ${at} ${case_at} ${result_at} flipped)
      list(APPEND check --flip ${flipped})
    endforeach()
  endif()
elseif(MODE STREQUAL "all")
  list(APPEND check --all "${ALL_RESULT}")
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
execute_process(COMMAND ${check} RESULT_VARIABLE check_code OUTPUT_VARIABLE check_output)
message("${check_output}")
if(NOT check_code EQUAL 0)
  message(FATAL_ERROR "the results differ from the expected ones (run directory ${RUN_DIR})")
endif()
if(DEFINED LOG_MATCH)
  file(READ "${log_file}" log)
  if(NOT log MATCHES "${LOG_MATCH}")
    message(FATAL_ERROR "the log does not match \"${LOG_MATCH}\":\n${log}")
  endif()
endif()
if(DEFINED LOG_MISMATCH)
  file(READ "${log_file}" log)
  if(log MATCHES "${LOG_MISMATCH}")
    message(FATAL_ERROR "the log matches \"${LOG_MISMATCH}\" (\"${CMAKE_MATCH_0}\"):\n${log}")
  endif()
endif()
