# The installed add-ons: a hand-off the game refuses marks nothing and leaves the installed list empty;
# after a restart on a device with the game, a successful one marks the card, turns the page's button
# into "Install again" and lists the add-on.
set(DEVICE ${CMAKE_CURRENT_LIST_DIR}/scripts/device_without_the_game.json)
set(THEN_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/scripts/installed_after_a_successful_hand_off.jsonl)
include(${CMAKE_CURRENT_LIST_DIR}/RunScript.cmake)
string(FIND "${events}" "ActivityNotFoundException" refused)
if(refused EQUAL -1)
  message(FATAL_ERROR "the first run's hand-off was not refused:\n${events}")
endif()
execute_process(COMMAND ${APP} --headless --fixed-step 0.02 --data-dir ${WORK}/data --event-log ${WORK}/events2.jsonl
                        --automation ${THEN_SCRIPT} --ads-settings ${ADS}
                        --device-settings ${CMAKE_CURRENT_LIST_DIR}/scripts/device_online.json
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the run on a device with the game exited with ${rc}")
endif()
file(READ ${WORK}/events2.jsonl events)
string(FIND "${events}" "\"result\":\"Success\"" succeeded)
if(succeeded EQUAL -1)
  message(FATAL_ERROR "no successful hand-off in the second run:\n${events}")
endif()
