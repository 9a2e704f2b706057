# Builds everything with the run-time checkers named in RUVO_SANITIZE, and gives the tests that run
# in a JVM the environment those checkers need there.
#
#   -DRUVO_SANITIZE="address;undefined"  memory errors, leaks and undefined behaviour (every test)
#   -DRUVO_SANITIZE=thread               data races (only the tests marked with ruvo_thread_checked)
#
# A report ends the process with an error: nothing is recovered from, nothing is only printed.
set(RUVO_SANITIZE "" CACHE STRING "Run-time checkers to build with: address;undefined, or thread (empty: none)")

# What a ctest running a JVM needs in its environment (a list of NAME=VALUE); empty without checkers.
set(RUVO_JVM_TEST_ENVIRONMENT "")
# Which checks the build makes: memory (address, with leaks) and threads.
set(RUVO_CHECKS_MEMORY OFF)
if("address" IN_LIST RUVO_SANITIZE)
  set(RUVO_CHECKS_MEMORY ON)
endif()
set(RUVO_CHECKS_THREADS OFF)
if("thread" IN_LIST RUVO_SANITIZE)
  set(RUVO_CHECKS_THREADS ON)
endif()

# Builds everything a thread-checked test needs; the thread-checking tree builds only this.
add_custom_target(ruvo-thread-checked)

# ruvo_thread_checked(<test> [<target>...]): the thread-checking tree runs <test> (ctest label
# "thread-checked") and builds <target>s for it. Elsewhere it does nothing.
function(ruvo_thread_checked test)
  if(RUVO_CHECKS_THREADS)
    set_property(TEST ${test} APPEND PROPERTY LABELS thread-checked)
    if(ARGN)
      add_dependencies(ruvo-thread-checked ${ARGN})
    endif()
  endif()
endfunction()

if(NOT RUVO_SANITIZE)
  return()
endif()
if(MSVC OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "RUVO_SANITIZE needs GCC")
endif()
foreach(checker IN LISTS RUVO_SANITIZE)
  if(NOT checker MATCHES "^(address|undefined|thread)$")
    message(FATAL_ERROR "RUVO_SANITIZE: unknown checker ${checker}")
  endif()
endforeach()
if(RUVO_CHECKS_THREADS AND RUVO_CHECKS_MEMORY)
  message(FATAL_ERROR "RUVO_SANITIZE: thread cannot be combined with address")
endif()

list(JOIN RUVO_SANITIZE "," checkers)
# -O1 and line tables only: the checked build compiles in little more than the time of the plain
# one, and its reports still name every function and line.
add_compile_options(-fsanitize=${checkers} -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g1)
add_link_options(-fsanitize=${checkers})

# The JVM is not built with the checkers, so their run-time library must be loaded before anything
# else, and the C++ run-time with it: the checker wraps the C++ exception functions when it starts,
# and finds nothing to wrap if the C++ run-time comes only later with the JVM.
function(ruvo_runtime_library variable name)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "RUVO_SANITIZE: the compiler has no ${name}")
  endif()
  file(REAL_PATH "${found}" found)
  set(${variable} "${found}" PARENT_SCOPE)
endfunction()

if(RUVO_CHECKS_THREADS)
  ruvo_runtime_library(checker_runtime libtsan.so)
elseif(RUVO_CHECKS_MEMORY)
  ruvo_runtime_library(checker_runtime libasan.so)
else()
  ruvo_runtime_library(checker_runtime libubsan.so)
endif()
ruvo_runtime_library(cxx_runtime libstdc++.so)

list(APPEND RUVO_JVM_TEST_ENVIRONMENT "LD_PRELOAD=${checker_runtime} ${cxx_runtime}")
if(RUVO_CHECKS_THREADS)
  # The JVM is not instrumented: what it reads and writes through the C library (memset on its own
  # locks, ...) would be reported as races among its threads. So the accesses made inside C library
  # calls (memset, memcpy, ...) are not checked, whoever calls them, while the JVM's locks still
  # order the threads that use them; every read and write of the project's own code is checked.
  list(APPEND RUVO_JVM_TEST_ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:ignore_interceptors_accesses=1")
else()
  # The JVM uses SIGSEGV itself (null checks, safepoints), so the checker must leave it alone. It
  # cannot read the JVM's thread-local storage, and the JDK's libraries keep some memory they never
  # free: only those are exempt from the leak check.
  list(APPEND RUVO_JVM_TEST_ENVIRONMENT
    "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=1"
    "LSAN_OPTIONS=use_tls=0:suppressions=${CMAKE_CURRENT_LIST_DIR}/sanitizers/leaks-jvm.supp:print_suppressions=0"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
endif()
