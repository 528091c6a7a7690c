# Runs faunapad-pack with each row's arguments and compares its exit code; run with
# cmake -DPACK=<path of faunapad-pack> -P command_line_test.cmake.
set(missing ${CMAKE_CURRENT_BINARY_DIR}/no-such-folder)
set(rows
    "0|--help"
    "0|check|--help"
    "2|"
    "2|frobnicate"
    "2|check"
    "2|check|--plain"
    "2|check|--bogus|${missing}"
    "2|check|a|b"
    "2|build|only-one"
    "2|scramble|a|b|c"
    "1|check|${missing}"
    "1|check|--plain|${missing}"
    "1|scramble|${missing}/in|${missing}/out")

set(failures 0)
foreach(row IN LISTS rows)
    string(REPLACE "|" ";" arguments "${row}")
    list(POP_FRONT arguments expected)
    execute_process(COMMAND ${PACK} ${arguments}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL expected)
        message(SEND_ERROR "faunapad-pack ${arguments}: exit ${status}, expected ${expected}\n${err}")
        math(EXPR failures "${failures} + 1")
    elseif(expected EQUAL 2 AND NOT err MATCHES "faunapad-pack: ")
        message(SEND_ERROR "faunapad-pack ${arguments}: no message on standard error")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} command lines gave the wrong exit code")
endif()
