include(GoogleTest)
set(tests ${PROJECT_SOURCE_DIR}/tests)
include_directories(${tests})

tarnox_precompiled(precompiled_tests <gmock/gmock.h>)

# tarnox_test_library(<name> <folder under tests/> <precompiled header's target> <module>...)
function(tarnox_test_library name folder precompiled)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${tests}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "(/main|Tests)\\.cpp$")
    add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/Precompiled.cpp)
    target_precompile_headers(${name} REUSE_FROM ${precompiled})
    add_library(link_${name} INTERFACE)
    target_sources(link_${name} INTERFACE $<TARGET_OBJECTS:${name}>)
    list(TRANSFORM ARGN PREPEND link_)
    target_link_libraries(link_${name} INTERFACE ${ARGN})
endfunction()

tarnox_test_library(support support precompiled_tests packer)
tarnox_test_library(drive drive precompiled_game game)
tarnox_test_library(game_support game_support precompiled_tests support drive)
target_link_libraries(game_support PRIVATE PkgConfig::Server)

tarnox_program(tarnox-drive MAIN tests/drive/main.cpp USES drive)
if(TARGET tarnox-drive)
    add_dependencies(tarnox-drive assets)
endif()

# One program for each folder of tests, two levels deep: tests/engine/scene/ gives test_engine_scene. It links only
# the layers that the folder may use. CTest runs every test in a process of its own, as the game keeps global state.
file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${tests} ${tests}/*.cpp)
list(FILTER sources EXCLUDE REGEX "^(support|game_support|fuzz)/")
foreach(source IN LISTS sources)
    if(source MATCHES "^drive/" AND NOT source MATCHES "Tests\\.cpp$")
        continue()
    endif()
    string(REGEX MATCH "^[^/]+(/[^/]+)?/" folder ${source})
    string(REGEX REPLACE "/$" "" folder ${folder})
    string(REPLACE "/" "_" program test_${folder})
    if(NOT TARGET ${program})
        add_executable(${program})
        target_precompile_headers(${program} REUSE_FROM precompiled_tests)
        target_link_libraries(${program} PRIVATE link_support $<LINK_ONLY:GTest::gmock>)
        add_dependencies(${program} assets)
        if(folder MATCHES "^(foundation|json)")
            target_link_libraries(${program} PRIVATE link_foundation)
        elseif(folder MATCHES "^server")
            target_link_libraries(${program} PRIVATE link_server)
        elseif(NOT folder MATCHES "^(core|platform|engine|packer)")
            target_link_libraries(${program} PRIVATE link_game_support)
        endif()
        gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                             PROPERTIES LABELS ${program} TIMEOUT 600)
    endif()
    target_sources(${program} PRIVATE ${tests}/${source})
endforeach()

# The server's tests start the program in a process of its own, as an operator does.
if(TARGET test_server AND TARGET tarnox-server)
    add_dependencies(test_server tarnox-server)
endif()

# Every script in tests/play/ is played by the driver.
file(GLOB scripts CONFIGURE_DEPENDS ${tests}/play/*.drive)
foreach(script IN LISTS scripts)
    cmake_path(GET script STEM name)
    add_test(NAME Play.${name} COMMAND ${tests}/play/run $<TARGET_FILE:tarnox-drive> ${script})
    set_tests_properties(Play.${name} PROPERTIES LABELS play TIMEOUT 600)
endforeach()
# One mail to all reaches two installs on one server, each once.
add_test(NAME Play.mail_to_all COMMAND ${tests}/play/mail_to_all $<TARGET_FILE:tarnox-drive> $<TARGET_FILE:tarnox-server>)
set_tests_properties(Play.mail_to_all PROPERTIES LABELS play TIMEOUT 600)
# A mail's gifts stand inside its popup.
add_test(NAME Play.mail_gifts COMMAND ${tests}/play/mail_gifts $<TARGET_FILE:tarnox-drive> $<TARGET_FILE:tarnox-server>)
set_tests_properties(Play.mail_gifts PROPERTIES LABELS play TIMEOUT 600)
# A return home opens at most one popup by itself, and a new player's first sessions none but the lessons and welcome.
add_test(NAME Play.popups_on_return COMMAND ${tests}/play/popups_on_return $<TARGET_FILE:tarnox-drive>)
set_tests_properties(Play.popups_on_return PROPERTIES LABELS play TIMEOUT 600)
# The day turns over at midnight in the device's zone, whichever it is.
add_test(NAME Play.midnight COMMAND ${tests}/play/midnight $<TARGET_FILE:tarnox-drive>)
set_tests_properties(Play.midnight PROPERTIES LABELS play TIMEOUT 600)
# A calendar day that has passed stays passed when a move west brings its date round again.
add_test(NAME Play.calendar_west COMMAND ${tests}/play/calendar_west $<TARGET_FILE:tarnox-drive>)
set_tests_properties(Play.calendar_west PROPERTIES LABELS play TIMEOUT 600)
# The next season gives the last one's unclaimed items: at midnight, at the next start, and in another zone.
add_test(NAME Play.season_turnover COMMAND ${tests}/play/season_turnover $<TARGET_FILE:tarnox-drive>)
set_tests_properties(Play.season_turnover PROPERTIES LABELS play TIMEOUT 600)
# The board offer's video, once capped for the day, says it comes back tomorrow: after a restart, at midnight, east.
add_test(NAME Play.boards_video_tomorrow COMMAND ${tests}/play/boards_video_tomorrow $<TARGET_FILE:tarnox-drive>)
set_tests_properties(Play.boards_video_tomorrow PROPERTIES LABELS play TIMEOUT 600)
# Two weeks on one profile, across midnights, restarts and three zones: every timed feature counts each day.
add_test(NAME Play.two_weeks COMMAND ${tests}/play/two_weeks $<TARGET_FILE:tarnox-drive>)
set_tests_properties(Play.two_weeks PROPERTIES LABELS play TIMEOUT 600)

# Fuzzers are built on request: configure the fuzz preset and build fuzz_<Name> for tests/fuzz/<Name>Fuzzer.cpp.
if(TARNOX_SANITIZERS MATCHES "fuzzer")
    file(GLOB fuzzers CONFIGURE_DEPENDS ${tests}/fuzz/*Fuzzer.cpp)
    foreach(fuzzer IN LISTS fuzzers)
        string(REGEX REPLACE ".*/(.+)Fuzzer\\.cpp" "fuzz_\\1" name ${fuzzer})
        add_executable(${name} EXCLUDE_FROM_ALL ${fuzzer})
        target_link_libraries(${name} PRIVATE link_meta)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    endforeach()
endif()

# One program for each benchmark source: benchmarks/JsonBenchmarks.cpp gives bench_Json. Each has what the benchmarks
# of the whole game share, with the count of allocations.
add_custom_target(benchmarks ALL)
file(GLOB benchmarks CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/benchmarks/*Benchmarks.cpp)
foreach(source IN LISTS benchmarks)
    string(REGEX REPLACE ".*/(.+)Benchmarks\\.cpp" "bench_\\1" name ${source})
    add_executable(${name} ${source} ${PROJECT_SOURCE_DIR}/benchmarks/GameBench.cpp)
    target_precompile_headers(${name} REUSE_FROM precompiled_game)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS "${TARNOX_LINK_DEPENDS}")
    target_link_libraries(${name} PRIVATE link_drive link_packer $<LINK_ONLY:benchmark::benchmark_main>)
    add_dependencies(${name} assets)
    add_dependencies(benchmarks ${name})
endforeach()
# The games that load the server speak to it with the client of the library that it serves with.
target_link_libraries(bench_Server PRIVATE PkgConfig::Server)
