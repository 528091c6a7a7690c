# Runs faunapad-pack with each row's arguments and compares its exit code, and checks what
# --help and --version print; run with
# cmake -DPACK=<path of faunapad-pack> -DVERSION=<project version> -P commandline_test.cmake.
set(missing ${CMAKE_CURRENT_BINARY_DIR}/no-such-folder)
set(rows
    "0|--help"
    "0|check|--help"
    "0|--version"
    "0|info|--version"
    "2|"
    "2|frobnicate"
    "2|check"
    "2|check|--plain"
    "2|check|--bogus|${missing}"
    "2|check|a|b"
    "2|build|only-one"
    "2|scramble|a|b|c"
    "2|unpack|only-one"
    "2|info"
    "2|info|a|b"
    "2|info|--bogus|${missing}"
    "1|check|${missing}"
    "1|check|--plain|${missing}"
    "1|scramble|${missing}/in|${missing}/out"
    "1|unpack|${missing}|${missing}/out"
    "1|info|${missing}"
    "2|find"
    "2|find|--plain|${missing}"
    "2|show|${missing}|a|b"
    "2|show|--bogus|a"
    "1|find|${missing}|hums"
    "1|show|--plain|${missing}|bee")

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
execute_process(COMMAND ${PACK} --version OUTPUT_VARIABLE version)
if(NOT version STREQUAL "faunapad-pack ${VERSION}\n")
    message(SEND_ERROR "faunapad-pack --version printed \"${version}\"")
    math(EXPR failures "${failures} + 1")
endif()
execute_process(COMMAND ${PACK} --help OUTPUT_VARIABLE help)
foreach(command IN ITEMS "check --plain SRC" "build SRC DIR" "unpack DIR SRC" "info [--plain] DIR"
        "find [--plain] DIR WORDS..." "show [--plain] DIR NAME" "--version")
    string(FIND "${help}" "${command}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "faunapad-pack --help does not mention ${command}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} command lines gave the wrong exit code or output")
endif()
