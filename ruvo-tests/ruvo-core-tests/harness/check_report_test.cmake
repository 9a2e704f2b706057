# The checker against small reports of known outcome: the same cases in the table's order pass; a
# different result, a missing case and cases run in another order are each a difference; flipped
# cases are expected with their new results; a run filtered to a suite or a case is compared on
# those cases only, and a run that must give every case one result must report some case.
#
#   cmake -DCHECKER=... -DWORK_DIR=... [-DRUNNER=...] -P check_report_test.cmake
cmake_minimum_required(VERSION 3.25)

set(runner "")
if(DEFINED RUNNER)
  set(runner "${RUNNER}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

string(JOIN "\n" table
  "# suite\tcase\tresult\treason"
  "Suite_a\tfirst\tpassed"
  "Suite_a\tsecond\tfailed\tthe terminal refuses it"
  "Suite_b\tthird\tpassed"
  "")
file(WRITE "${WORK_DIR}/table.tsv" "${table}")

# report(<file> <suite a first?> <result of Suite_a/second> [omit third])
function(write_report file a_first second_result)
  set(suite_a "<TestSuite name=\"Suite_a\" result=\"failed\"><TestCase name=\"first\" result=\"passed\"/><TestCase name=\"second\" result=\"${second_result}\"/></TestSuite>")
  set(suite_b "<TestSuite name=\"Suite_b\" result=\"passed\"><TestCase name=\"third\" result=\"passed\"/></TestSuite>")
  if(ARGN STREQUAL "omit-third")
    set(suite_b "")
  endif()
  if(a_first)
    set(suites "${suite_a}${suite_b}")
  else()
    set(suites "${suite_b}${suite_a}")
  endif()
  file(WRITE "${WORK_DIR}/${file}" "<TestResult><TestSuite name=\"Master Test Suite\" result=\"failed\">${suites}</TestSuite></TestResult>")
endfunction()

# expect(<report> <exit code> <text the output must hold> [<checker option> ...])
function(expect report code text)
  execute_process(COMMAND ${runner} "${CHECKER}" "${WORK_DIR}/${report}" "${WORK_DIR}/table.tsv" ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output)
  if(NOT result EQUAL code)
    message(FATAL_ERROR "${report} ${ARGN}: exit code ${result}, expected ${code}\n${output}")
  endif()
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${report} ${ARGN}: the output does not say \"${text}\"\n${output}")
  endif()
endfunction()

write_report(as-expected.xml ON failed)
expect(as-expected.xml 0 "3 cases expected, 3 reported, 0 differences")

write_report(other-result.xml ON passed)
expect(other-result.xml 1 "Suite_a/second: expected failed (the terminal refuses it), got passed")

# Each flip changes its own case; one case flipped twice is no usable input.
expect(other-result.xml 0 "3 cases expected, 3 reported, 0 differences" --flip Suite_a second passed)
expect(other-result.xml 1 "Suite_b/third: expected failed (the armed fault), got passed" --flip Suite_a second passed
       --flip Suite_b third failed)
expect(other-result.xml 1 "3 cases expected, 3 reported, 1 difference" --flip Suite_a second passed --flip Suite_b third
       failed)
expect(other-result.xml 2 "--flip Suite_a/second is given twice" --flip Suite_a second passed --flip Suite_a second
       aborted)

write_report(missing-case.xml ON failed omit-third)
expect(missing-case.xml 1 "Suite_b/third: expected passed, not in the report")

write_report(other-order.xml OFF failed)
expect(other-order.xml 1 "Suite_b/third: ran out of the table's order")

expect(as-expected.xml 0 "2 cases expected, 2 reported, 0 differences" --suite Suite_a)
expect(as-expected.xml 0 "1 cases expected, 1 reported, 0 differences" --suite Suite_a/second --all failed)
expect(as-expected.xml 1 "Suite_a/first: expected failed (every case of this run), got passed" --suite Suite_a/first
       --all failed)
expect(as-expected.xml 1 "no case reported" --suite Suite_c --all failed)
