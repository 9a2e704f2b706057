# A run of the TLS suite (run_scenario.cmake's settings), then what the results cannot show: with
# EXPECT_MATERIAL, the generator left the three files in the run directory; always, no credential
# shows in the program's standard output or error, its log or its report.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../harness/run_scenario.cmake)

if(EXPECT_MATERIAL)
  foreach(file ca.pem terminal_full.p12 PC.pem)
    if(NOT EXISTS "${RUN_DIR}/vexa/${file}")
      message(FATAL_ERROR "the certificate generator did not leave vexa/${file} in ${RUN_DIR}")
    endif()
  endforeach()
  file(READ "${RUN_DIR}/vexa/PC.pem" client)
  if(NOT client MATCHES "BEGIN CERTIFICATE" OR NOT client MATCHES "BEGIN ENCRYPTED PRIVATE KEY")
    message(FATAL_ERROR "vexa/PC.pem holds no certificate with an encrypted key")
  endif()
endif()

foreach(output stdout.txt stderr.txt ruvo_core_tests_log.txt ruvo_core_tests_report.txt)
  file(READ "${RUN_DIR}/${output}" text)
  foreach(credential RUVO_TESTS_KMS_PASSWORD RUVO_TESTS_CERTIFICATE_PASSPHRASE RUVO_TESTS_CLIENT_KEY_PASSPHRASE)
    if("$ENV{${credential}}" STREQUAL "")
      continue()
    endif()
    string(FIND "${text}" "$ENV{${credential}}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${output} shows the value of ${credential}")
    endif()
  endforeach()
endforeach()
