# The card encoder suite against an encoder that hands back nothing: each read case must fail on its
# own check, never use the empty answer (which would end the whole run).
add_test(NAME scenario-card-reads-empty
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:ruvo-core-tests> -DCHECKER=$<TARGET_FILE:scenario-check> ${scenario_runner}
                 -DRUN_DIR=${scenario_runs}/scenario-card-reads-empty -DGENERATION=VX
                 -DTABLE=${CMAKE_CURRENT_LIST_DIR}/empty-reads.tsv -DMODE=table -DSUITE=Manual_ts_card_encoder_1
                 -DOVERRIDE=SIMULATOR.CARD_READS=EMPTY -P ${CMAKE_CURRENT_SOURCE_DIR}/harness/run_scenario.cmake)
set_tests_properties(scenario-card-reads-empty PROPERTIES TIMEOUT ${scenario_timeout} LABELS scenario)

# The generic cases (erase, write, read) on their own, with one card alone in the field, once with a
# DESFire card and once with a MIFARE card: the read passes only when the card holds what the write
# before it wrote, so a generic write that writes nothing, or writes to another card, shows.
set(generic_card_cases
    "Manual_ts_card_encoder_1/test_generic_erase_card,test_generic_write_card,test_generic_read_card")
foreach(run IN ITEMS "desfire|DESFIRE|TL" "mifare|MIFARE|VX")
  string(REPLACE "|" ";" run "${run}")
  list(GET run 0 name)
  list(GET run 1 card)
  list(GET run 2 generation)
  add_test(NAME scenario-card-generic-${name}-alone
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:ruvo-core-tests> -DCHECKER=$<TARGET_FILE:scenario-check>
                   ${scenario_runner} -DRUN_DIR=${scenario_runs}/scenario-card-generic-${name}-alone
                   -DGENERATION=${generation} -DCARDS=${card} -DRUN_TEST=${generic_card_cases} -DMODE=table
                   -DTABLE=${CMAKE_CURRENT_LIST_DIR}/one-card.tsv
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/harness/run_scenario.cmake)
  set_tests_properties(scenario-card-generic-${name}-alone PROPERTIES TIMEOUT ${scenario_timeout} LABELS scenario)
endforeach()
