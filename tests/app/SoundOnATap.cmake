# Taps with sound on play the click (a "sound" line in the event log); after the sound toggle muted
# the app, taps play nothing.
include(${CMAKE_CURRENT_LIST_DIR}/RunScript.cmake)
string(FIND "${events}" "soundToggle" muted REVERSE)
if(muted EQUAL -1)
  message(FATAL_ERROR "the event log has no tap on the sound toggle:\n${events}")
endif()
string(SUBSTRING "${events}" ${muted} -1 afterwards)
string(FIND "${afterwards}" "\"event\":\"sound\"" played)
if(NOT played EQUAL -1)
  message(FATAL_ERROR "a sound played after the sound was switched off:\n${afterwards}")
endif()
