# faunapad_add_test(NAME SOURCES ... LIBRARIES ...): one test executable per layer, each of
# its cases a ctest test run under Qt's offscreen platform with a timeout, so that a stray
# modal dialog fails fast instead of hanging.
function(faunapad_add_test name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest)
    set(environment "QT_QPA_PLATFORM=offscreen")
    if(FAUNAPAD_SANITIZE OR FAUNAPAD_FUZZ)
        list(APPEND environment ${FAUNAPAD_SANITIZER_ENVIRONMENT})
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 120)
endfunction()
