# Writes the class-data archive that the look-up tests' virtual machines start from: one run of
# the look-up tests on the complete Java side, whose loaded classes the JVM archives at exit. The
# run's outcome does not matter here (the ctest reports it), and without an archive the tests only
# start more slowly (a missing archive file is ignored), so no failure stops the build.
#   cmake -DARCHIVE=<file> -DSTAMP=<file> -P archive.cmake -- <java command line>
set(command)
set(seen_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(seen_separator)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif("${CMAKE_ARGV${i}}" STREQUAL "--")
    set(seen_separator TRUE)
  endif()
endforeach()
list(POP_FRONT command java)
file(REMOVE ${ARCHIVE})
execute_process(COMMAND ${java} -XX:ArchiveClassesAtExit=${ARCHIVE} -Xlog:cds*=off ${command}
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT EXISTS ${ARCHIVE})
  message(STATUS "No class-data archive for the look-up tests: they will start more slowly")
endif()
file(TOUCH ${STAMP})
