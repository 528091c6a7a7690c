# Instrumented builds.
#
# FAUNAPAD_SANITIZE: the whole project with AddressSanitizer and UndefinedBehaviorSanitizer;
# any report stops the program, so a test that triggers one fails.
#
# FAUNAPAD_FUZZ (clang only): the same sanitizers plus libFuzzer coverage on our own code,
# and the fuzzers in fuzz/.
option(FAUNAPAD_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(FAUNAPAD_FUZZ "Build the libFuzzer harnesses (needs clang)" OFF)

set(FAUNAPAD_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

if(FAUNAPAD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "FAUNAPAD_FUZZ needs clang (libFuzzer), not ${CMAKE_CXX_COMPILER_ID}")
    endif()
    add_compile_options(${FAUNAPAD_SANITIZER_FLAGS} -fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=address,undefined)
    # A read chunk of a few bytes and a short line cap, so that libFuzzer's short inputs
    # cross chunk edges and reach the cap, which the real 64 KiB and 1 MiB never let them.
    add_compile_definitions(FAUNAPAD_FILE_CHUNK_SIZE=7 FAUNAPAD_MAX_LINE_LENGTH=40)
elseif(FAUNAPAD_SANITIZE)
    add_compile_options(${FAUNAPAD_SANITIZER_FLAGS})
    add_link_options(-fsanitize=address,undefined)
endif()

# Test runs stop at the first report and tell where it came from.
set(FAUNAPAD_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
