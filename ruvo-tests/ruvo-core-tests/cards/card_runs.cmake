# The card encoder suite against an encoder that hands back nothing: each read case must fail on its
# own check, never use the empty answer (which would end the whole run).
add_test(NAME scenario-card-reads-empty
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:ruvo-core-tests> -DCHECKER=$<TARGET_FILE:scenario-check> ${scenario_runner}
                 -DRUN_DIR=${scenario_runs}/scenario-card-reads-empty -DGENERATION=VX
                 -DTABLE=${CMAKE_CURRENT_LIST_DIR}/empty-reads.tsv -DMODE=table -DSUITE=Manual_ts_card_encoder_1
                 -DOVERRIDE=SIMULATOR.CARD_READS=EMPTY -P ${CMAKE_CURRENT_SOURCE_DIR}/harness/run_scenario.cmake)
set_tests_properties(scenario-card-reads-empty PROPERTIES TIMEOUT ${scenario_timeout} LABELS scenario)
