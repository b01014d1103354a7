# Runs the app headless on an automation script in a fresh data folder, then checks its exit status
# and that the event log holds the expected fragment. With THEN, a second run on the same data folder
# follows (a restart) and must pass its script too.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${APP} --headless --fixed-step 0.02 --data-dir ${WORK}/data
                        --event-log ${WORK}/events.jsonl --automation ${SCRIPT}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the scripted run exited with ${rc}")
endif()
file(READ ${WORK}/events.jsonl events)
string(FIND "${events}" "${EXPECT}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the event log lacks ${EXPECT}:\n${events}")
endif()

if(THEN)
  execute_process(COMMAND ${APP} --headless --fixed-step 0.02 --data-dir ${WORK}/data --automation ${THEN}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the run after the restart exited with ${rc}")
  endif()
endif()
