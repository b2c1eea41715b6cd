# Runs check_layers.cmake on the broken tree in bad/ and fails unless it names
# each fault there, and nothing else.
execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_CURRENT_LIST_DIR}/bad/src
                        -DLINKS=${CMAKE_CURRENT_LIST_DIR}/bad/rules-links.txt -DLAYERS=${LAYERS}
                        -P ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake
                RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
set(expected
    "keyboard/rightward.h includes dictionary/search.h, of a folder to its right"
    "signline/rulewidget.h is a rule and includes the window header ui/picturebox.h"
    "signline/windowheader.h is a rule and includes the window header signline/windows/cells.h"
    "signline/windowheader.h is a rule and includes the window header ui/picturebox.h"
    "signline/windowheader.h includes keyboard/keys.h, of a folder to its right"
    "rules target nemtaro_keyboard links Qt6::Widgets"
    "rules target nemtaro_signline links nemtaro_ui")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a broken tree")
endif()
string(REGEX MATCHALL "\n  - [^\n]+" named "${output}")
list(TRANSFORM named REPLACE "^\n  - " "")
list(SORT named)
list(SORT expected)
if(NOT named STREQUAL expected)
  string(REPLACE ";" "\n  " named "${named}")
  message(FATAL_ERROR "the check named:\n  ${named}\n${output}")
endif()
