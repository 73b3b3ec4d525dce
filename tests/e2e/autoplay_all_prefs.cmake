# The bot cooks every dish the book offers into a preference file; a scenario script run on that file
# then finds one star a dish in it (and the bot's count of dishes matches what it printed).
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(prefs ${work}/prefs.db)
execute_process(COMMAND ${kitchen} --headless --autoplay --dish all --prefs ${prefs} --content ${content}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the bot failed (${rc}):\n${out}${err}")
endif()
if(NOT out MATCHES "every dish cooked: ([0-9]+) of ([0-9]+) dishes, ([0-9]+) stars earned")
  message(FATAL_ERROR "no summary line:\n${out}")
endif()
set(dishes ${CMAKE_MATCH_1})
if(dishes LESS 1)
  message(FATAL_ERROR "no dish was cooked:\n${out}")
endif()
file(WRITE ${work}/stars.txt "expect pref-int StarCount ${dishes}\n")
execute_process(COMMAND ${kitchen} --headless --prefs ${prefs} --content ${content} --script ${work}/stars.txt
                OUTPUT_VARIABLE check ERROR_VARIABLE checkErr RESULT_VARIABLE checkRc)
if(NOT checkRc EQUAL 0)
  message(FATAL_ERROR "the store does not hold ${dishes} stars:\n${check}${checkErr}")
endif()
message(STATUS "${dishes} dishes, ${dishes} stars in ${prefs}")
