# faunapad_add_test(NAME [WIDGETS] [SERIAL] TIMEOUT SECONDS SOURCES ... LIBRARIES ...): one test
# executable per layer, each of its cases a ctest test run under Qt's offscreen platform.
# WIDGETS: the cases show widgets and run in a QApplication; otherwise in a QCoreApplication.
# SERIAL: each case runs alone, for cases that drive a window system of their own with input
# that a fully loaded machine delivers too late.
# TIMEOUT: how long one case may take in an ordinary build, a few times what the slowest takes,
# so that a stray modal dialog or a hang fails fast; the instrumented builds, several times
# slower, allow FAUNAPAD_INSTRUMENTED_SLOWDOWN times as long.
set(FAUNAPAD_INSTRUMENTED_SLOWDOWN 10)

# faunapad_timeout(VARIABLE SECONDS): SECONDS for this build, stretched in instrumented ones.
function(faunapad_timeout variable seconds)
    if(FAUNAPAD_SANITIZE OR FAUNAPAD_FUZZ)
        math(EXPR seconds "${seconds} * ${FAUNAPAD_INSTRUMENTED_SLOWDOWN}")
    endif()
    set(${variable} ${seconds} PARENT_SCOPE)
endfunction()

function(faunapad_add_test name)
    cmake_parse_arguments(arg "WIDGETS;SERIAL" "TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
    if(NOT arg_TIMEOUT)
        message(FATAL_ERROR "faunapad_add_test(${name}): give the TIMEOUT of one case")
    endif()
    add_executable(${name} ${arg_SOURCES})
    if(arg_WIDGETS)
        set(main faunapad_widgetstestmain)
    else()
        set(main faunapad_testmain)
    endif()
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} ${main})
    set(environment "QT_QPA_PLATFORM=offscreen")
    if(FAUNAPAD_SANITIZE OR FAUNAPAD_FUZZ)
        list(APPEND environment ${FAUNAPAD_SANITIZER_ENVIRONMENT})
    endif()
    faunapad_timeout(timeout ${arg_TIMEOUT})
    set(serial)
    if(arg_SERIAL)
        set(serial RUN_SERIAL TRUE)
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${timeout} ${serial})
endfunction()
