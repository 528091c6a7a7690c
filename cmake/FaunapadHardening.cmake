# The hardening Debian builds its own packages with (dpkg-buildflags, hardening=+all): stack
# protector, format checks, fortified functions in optimised builds, position-independent
# executables, and read-only relocations bound at start-up. The sanitizer builds go without:
# their instrumentation does the checking there.
option(FAUNAPAD_HARDENING "Build with the standard hardening flags" ON)

if(FAUNAPAD_HARDENING AND NOT FAUNAPAD_SANITIZE AND NOT FAUNAPAD_FUZZ)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
