# Runs the app headless on an automation script in a fresh data folder, then checks its exit status
# and that the event log holds the expected fragment (with AFTER: after the last line holding that
# one). With THEN, a second run on the same data folder follows (a restart) and must pass its script
# too. ADS names the ad stand-ins' settings for both runs.
# The device counts as connected whatever the machine's network (a script's `network` command still
# switches it), unless DEVICE names other device settings. SIZE (WxH) and SAFE_AREA (L,T,R,B) set the
# screen's shape.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ads_option)
if(ADS)
  set(ads_option --ads-settings ${ADS})
endif()
if(NOT DEVICE)
  set(DEVICE ${CMAKE_CURRENT_LIST_DIR}/scripts/device_online.json)
endif()
list(APPEND ads_option --device-settings ${DEVICE})
if(SIZE)
  list(APPEND ads_option --size ${SIZE})
endif()
if(SAFE_AREA)
  list(APPEND ads_option --safe-area ${SAFE_AREA})
endif()
execute_process(COMMAND ${APP} --headless --fixed-step 0.02 --data-dir ${WORK}/data
                        --event-log ${WORK}/events.jsonl --automation ${SCRIPT} ${ads_option}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the scripted run exited with ${rc}")
endif()
file(READ ${WORK}/events.jsonl events)
set(searched "${events}")
if(AFTER)
  # EXPECT must come after the last line holding AFTER.
  string(FIND "${events}" "${AFTER}" after REVERSE)
  if(after EQUAL -1)
    message(FATAL_ERROR "the event log lacks ${AFTER}:\n${events}")
  endif()
  string(SUBSTRING "${events}" ${after} -1 searched)
endif()
string(FIND "${searched}" "${EXPECT}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the event log lacks ${EXPECT} (after '${AFTER}'):\n${events}")
endif()

if(THEN)
  execute_process(COMMAND ${APP} --headless --fixed-step 0.02 --data-dir ${WORK}/data --automation ${THEN} ${ads_option}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the run after the restart exited with ${rc}")
  endif()
endif()
