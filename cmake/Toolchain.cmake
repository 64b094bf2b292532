if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Tarnox Ploders needs clang 19 or later (g++ 12 miscompiles temporaries in co_await). "
                        "Run scripts/setup, then configure with a preset.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(TARNOX_SANITIZERS "" CACHE STRING "Value of -fsanitize=, or empty for none")
set(TARNOX_ENGINE_OPTIONS "" CACHE STRING "Extra compiler options for the layers under the game")
set(TARNOX_COLD_OPTIONS "" CACHE STRING "Extra compiler options for the game's layers that are never hot")
set(TARNOX_LINK_OPTIONS "" CACHE STRING "Extra options for linking the programs, given to the linker")
set(TARNOX_LINKER mold CACHE STRING "The linker: mold, or lld, which can lay the functions out in a given order")
set(TARNOX_FUNCTION_ORDER "" CACHE FILEPATH "Functions that lld lays out first, one a line (scripts/order-functions)")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
                    -Wno-missing-designated-field-initializers -fno-pie "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY FMT_SHARED)
# mold 1.10 can start the read-only-after-relocation range inside an unmapped page when a small thread-local block
# follows the code, and the program then fails to load; page-aligned segments keep that range mapped.
add_link_options(-fuse-ld=${TARNOX_LINKER} -no-pie -Wl,--as-needed -Wl,-z,separate-loadable-segments ${TARNOX_LINK_OPTIONS})
# The code that runs at the start and on the home screen, laid out together, is all that the kernel maps in; spread
# among the rest, each page it faults drags its cold neighbours in too. A name the list lacks only lands after the
# listed ones, and one that no longer exists is passed over: a stale list costs memory, never the build.
if(TARNOX_FUNCTION_ORDER AND EXISTS ${TARNOX_FUNCTION_ORDER})
    add_link_options(-Wl,--symbol-ordering-file=${TARNOX_FUNCTION_ORDER} -Wl,--no-warn-symbol-ordering)
    # The programs that players run and the benchmarks, linked again when it changes; configured again when it goes.
    set(TARNOX_LINK_DEPENDS ${TARNOX_FUNCTION_ORDER})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TARNOX_FUNCTION_ORDER})
endif()
include_directories(${PROJECT_SOURCE_DIR}/src)

if(TARNOX_SANITIZERS)
    add_compile_options(-fsanitize=${TARNOX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TARNOX_SANITIZERS})
endif()
