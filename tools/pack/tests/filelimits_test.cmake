# Runs faunapad-pack on a file past the data file's size limit and under a file-size limit
# (ulimit -f): each command ends with status 1 and a message naming the file at fault, and
# leaves no cut-off copy behind, neither under the file's name nor under a hidden new name;
# run with cmake -DPACK=<path of faunapad-pack> -DDEVICE=<device folder> -DWORK=<empty folder>
# -P filelimits_test.cmake.
set(failures 0)

macro(fail text)
    message(SEND_ERROR "${text}")
    math(EXPR failures "${failures} + 1")
endmacro()

# run_pack(LIMIT_KB ARGS...): runs the tool, under a file-size limit of LIMIT_KB kilobytes
# unless it is "none"; sets status and err.
function(run_pack limit)
    if(limit STREQUAL "none")
        set(command ${PACK} ${ARGN})
    else()
        set(command sh -c "ulimit -f ${limit} && exec \"$0\" \"$@\"" ${PACK} ${ARGN})
    endif()
    execute_process(COMMAND ${command} WORKING_DIRECTORY ${WORK}
        RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
    set(status ${result} PARENT_SCOPE)
    set(err "${errors}" PARENT_SCOPE)
endfunction()

# expect_refused(WHAT EXPECTED_MESSAGE_REGEX): status 1 and the message.
macro(expect_refused what pattern)
    if(NOT status EQUAL 1)
        fail("${what}: exit ${status}, expected 1\n${err}")
    elseif(NOT err MATCHES "${pattern}")
        fail("${what}: the message does not match \"${pattern}\":\n${err}")
    endif()
endmacro()

# expect_no_cut_copy(WHAT FOLDER): no hidden new copy anywhere under FOLDER, and the file the
# message names as not written is not there.
macro(expect_no_cut_copy what folder)
    file(GLOB_RECURSE partials LIST_DIRECTORIES false "${folder}/.*.partial")
    if(partials)
        fail("${what}: left behind ${partials}")
    endif()
    if(err MATCHES "Cannot write (the file )?“([^”]+)”")
        if(EXISTS "${WORK}/${CMAKE_MATCH_2}")
            fail("${what}: left the cut-off file ${CMAKE_MATCH_2} behind")
        endif()
    else()
        fail("${what}: no message names the file not written:\n${err}")
    endif()
endmacro()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# A sparse file one byte past the data file's limit of 2 GiB: refused by its size, before a
# byte of its copy is written (the copy would take gigabytes of disk, the file nothing). The
# file-size limit only keeps a tool that copies it anyway from filling the disk.
execute_process(COMMAND truncate -s 2147483649 ${WORK}/huge RESULT_VARIABLE made)
if(made EQUAL 0)
    run_pack(1024 scramble huge huge.out)
    expect_refused("scramble of a 2 GiB + 1 file" "“huge” is too large")
    if(EXISTS ${WORK}/huge.out OR EXISTS ${WORK}/.huge.out.partial)
        fail("scramble of a 2 GiB + 1 file wrote a copy")
    endif()
    file(REMOVE ${WORK}/huge)
else()
    fail("cannot make a sparse file in ${WORK}")
endif()

# Under ulimit -f of 8 KiB the data file (some 10 KB) does not fit, under 20 KiB the larger
# pictures do not.
run_pack(8 scramble ${DEVICE}/faunapad.dat plain.txt)
expect_refused("scramble under ulimit -f" "Cannot write the file “plain.txt”: File too large")
expect_no_cut_copy("scramble under ulimit -f" ${WORK})

run_pack(8 unpack ${DEVICE} sources)
expect_refused("unpack under ulimit -f" "Cannot write “sources/[^”]+”: File too large")
expect_no_cut_copy("unpack under ulimit -f" ${WORK}/sources)

run_pack(none unpack ${DEVICE} whole)
if(NOT status EQUAL 0)
    fail("unpack without a limit: exit ${status}\n${err}")
endif()
run_pack(20 build whole device)
expect_refused("build under ulimit -f" "Cannot write the file “device/[^”]+”: File too large")
expect_no_cut_copy("build under ulimit -f" ${WORK}/device)

file(REMOVE_RECURSE ${WORK})
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} file-limit checks failed")
endif()
