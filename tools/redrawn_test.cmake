# Runs both artwork generators into a folder of their own and fails unless every file they
# write is byte for byte the committed one, so that a change to the drawing code cannot leave
# stale artwork in the tree.
#   -DSKIN=<faunapad-skin> -DART=<faunapad-art> -DASSETS=<assets folder> -DOUT=<scratch folder>
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/skin" "${OUT}/art/pictures")

# The generators are Qt programs: where the environment names no runtime folder, they get a
# private one, so that Qt does not warn about it in the test's output.
if("$ENV{XDG_RUNTIME_DIR}" STREQUAL "")
    file(MAKE_DIRECTORY "${OUT}/runtime")
    file(CHMOD "${OUT}/runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(ENV{XDG_RUNTIME_DIR} "${OUT}/runtime")
endif()

foreach(command "${SKIN};${OUT}/skin" "${ART};${OUT}/art/pictures;${OUT}/art/faunapad.txt")
    execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_QUIET)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${command} failed: ${status}")
    endif()
endforeach()

set(pairs)
file(GLOB_RECURSE drawn RELATIVE "${OUT}/skin" "${OUT}/skin/*")
foreach(name IN LISTS drawn)
    list(APPEND pairs "${OUT}/skin/${name}|${ASSETS}/${name}")
endforeach()
file(GLOB drawn RELATIVE "${OUT}/art/pictures" "${OUT}/art/pictures/*")
foreach(name IN LISTS drawn)
    list(APPEND pairs "${OUT}/art/pictures/${name}|${ASSETS}/content/pictures/${name}")
endforeach()
list(APPEND pairs "${OUT}/art/faunapad.txt|${ASSETS}/content/faunapad.txt")

set(stale)
foreach(pair IN LISTS pairs)
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 redrawn)
    list(GET pair 1 committed)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${redrawn}" "${committed}"
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        list(APPEND stale "${committed}")
    endif()
endforeach()
list(LENGTH pairs compared)
if(stale)
    string(REPLACE ";" "\n  " stale "${stale}")
    message(FATAL_ERROR "Redraw the artwork (regenerate-skin, regenerate-art); these differ:\n  ${stale}")
endif()
message(STATUS "${compared} generated files match the committed ones")
