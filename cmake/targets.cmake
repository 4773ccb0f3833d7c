# The kinds of target that a folder's CMakeLists.txt declares.
set(product_folder ${PROJECT_BINARY_DIR}/bin)
set(tests_folder ${PROJECT_BINARY_DIR}/tests/bin)

# Everything that is installed: the contents of build/bin.
add_custom_target(product ALL)

# quillet_runtime_dlls(TARGET FOLDER [DLL...]): puts DLLs into a folder of the product, by default those that every
# program needs. A program or DLL finds its own only beside itself or in the system's folders.
function(quillet_runtime_dlls target folder)
    set(dlls ${ARGN})
    if(NOT dlls)
        set(dlls ${runtime_dlls})
    endif()
    file(MAKE_DIRECTORY ${folder})
    foreach(dll IN LISTS dlls)
        cmake_path(GET dll FILENAME name)
        add_custom_command(OUTPUT ${folder}/${name} COMMAND ${CMAKE_STRIP} -o ${folder}/${name} ${dll} DEPENDS ${dll})
        list(APPEND copies ${folder}/${name})
    endforeach()
    add_custom_target(${target} DEPENDS ${copies})
    add_dependencies(product ${target})
endfunction()
quillet_runtime_dlls(runtime_dlls ${product_folder})
# The outside programs' stand-ins in tools\, and the DLL that the editor loads from there, need only the compiler's.
quillet_runtime_dlls(tool_dlls ${product_folder}/tools ${compiler_dlls})

# Gives a program the manifest and a version resource, and the icon <name>.ico of its folder if there is one.
function(quillet_resources name description)
    set(icon "")
    set(files ${PROJECT_SOURCE_DIR}/cmake/program.manifest)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}.ico)
        set(icon "1 ICON \"${CMAKE_CURRENT_SOURCE_DIR}/${name}.ico\"")
        list(APPEND files ${CMAKE_CURRENT_SOURCE_DIR}/${name}.ico)
    endif()
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_program.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/program.rc.in ${script} @ONLY)
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${files}")
    target_sources(${name} PRIVATE ${script})
    add_dependencies(${name} runtime_dlls)
endfunction()

# quillet_library(NAME [LINKS ...]): a static library of every source below this folder but main.cpp and the folders
# that have a CMakeLists.txt of their own.
function(quillet_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" LINKS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
    # A folder below with a CMakeLists.txt of its own makes targets of its own.
    file(GLOB_RECURSE nested CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(file IN LISTS nested)
        cmake_path(GET file PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
    endforeach()
    add_library(${name} STATIC ${sources} ${empty_source})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM product_headers)
endfunction()

# quillet_program(NAME DESCRIPTION text [CONSOLE] [FOLDER sub] LINKS ...): this folder's main.cpp and resource scripts.
# A CONSOLE program writes its boxes on the error stream and answers them itself.
function(quillet_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg CONSOLE "DESCRIPTION;FOLDER" LINKS)
    file(GLOB scripts CONFIGURE_DEPENDS *.rc)
    add_executable(${name} main.cpp ${scripts})
    if(arg_CONSOLE)
        target_link_libraries(${name} PRIVATE console_program)
    else()
        set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON)
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${product_folder}/${arg_FOLDER})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM product_headers)
    quillet_resources(${name} "${arg_DESCRIPTION}")
    add_dependencies(product ${name})
endfunction()

# quillet_dll(NAME FILE path SOURCES ... [LINKS ...] [TEST]): a DLL that is loaded by name, with undecorated exports.
# FILE is its place in the product or, with TEST, beside the test programs.
function(quillet_dll name)
    cmake_parse_arguments(PARSE_ARGV 1 arg TEST FILE "SOURCES;LINKS")
    add_library(${name} MODULE ${arg_SOURCES})
    if(arg_TEST)
        set(path ${tests_folder}/${arg_FILE})
    else()
        set(path ${product_folder}/${arg_FILE})
        add_dependencies(product ${name})
    endif()
    cmake_path(GET path PARENT_PATH folder)
    cmake_path(GET path FILENAME file)
    set_target_properties(${name} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${folder} OUTPUT_NAME ${file} PREFIX "" SUFFIX "" DEFINE_SYMBOL "")
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_link_options(${name} PRIVATE -Wl,--kill-at)
    target_precompile_headers(${name} REUSE_FROM product_headers)
endfunction()

# Test code is compiled without optimisation, which is several times quicker; the code under test is the product's.
function(quillet_test_code name)
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PUBLIC GTest::gmock)
    if(NOT name STREQUAL test_headers)
        target_precompile_headers(${name} REUSE_FROM test_headers)
    endif()
endfunction()
add_library(test_headers OBJECT ${empty_source})
target_precompile_headers(test_headers PRIVATE ${common_headers} <gtest/gtest.h> <gmock/gmock.h>)
quillet_test_code(test_headers)

# quillet_tests(SUITE LINKS ... [NEEDS targets...] [SOUND] [AGAIN] [SECONDS limit] [SHARDS count]): one test program of
# every source below this folder, except those in a programs/ folder, which are DLLs and programs that the tests load or
# start. With SHARDS the program's tests are dealt out to that many ctest entries, SUITE_1 and on, which run side by
# side, each on its own desktop and within the limit. With AGAIN the few tests that fail are run once more, alone, as
# scripts/run-suite says.
function(quillet_tests suite)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SOUND;AGAIN" "SECONDS;SHARDS" "LINKS;NEEDS")
    set(name ${suite}_tests)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(FILTER sources EXCLUDE REGEX "(^|/)programs/")
    add_executable(${name} ${sources} ${empty_source})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${tests_folder})
    target_link_libraries(${name} PUBLIC test_support ${arg_LINKS})
    quillet_test_code(${name})
    quillet_resources(${name} "Tests")
    add_dependencies(${name} runtime_dlls ${arg_NEEDS})

    if(NOT arg_SECONDS)
        set(arg_SECONDS 900)
    endif()
    set(environment "WINEPATH=Z:${product_folder}" "QUILLET_SOURCE=Z:${PROJECT_SOURCE_DIR}")
    if(NOT arg_SHARDS)
        quillet_test_entry(${suite} ${name} ${arg_SECONDS} "${arg_SOUND}" "${arg_AGAIN}" "${environment}")
        return()
    endif()
    math(EXPR last "${arg_SHARDS} - 1")
    foreach(index RANGE ${last})
        math(EXPR number "${index} + 1")
        quillet_test_entry(${suite}_${number} ${name} ${arg_SECONDS} "${arg_SOUND}" "${arg_AGAIN}"
            "${environment};GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

# One ctest entry that runs a test program on its own desktop, within the limit and with the environment given.
function(quillet_test_entry entry program seconds sound again environment)
    add_test(NAME ${entry} COMMAND_EXPAND_LISTS WORKING_DIRECTORY ${tests_folder}
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/run-suite
        "${seconds}$<$<BOOL:${sound}>:;--sound>$<$<BOOL:${again}>:;--again>" $<TARGET_FILE:${program}>)
    math(EXPR last_resort "${seconds} + 90")
    set_tests_properties(${entry} PROPERTIES TIMEOUT ${last_resort}
        FAIL_REGULAR_EXPRESSION "Unhandled (exception|page fault)" ENVIRONMENT "${environment}")
endfunction()

# quillet_benchmark(NAME LINKS ...): the program of bench/<NAME>_bench.cpp.
function(quillet_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" LINKS)
    add_executable(${name}_bench ${name}_bench.cpp)
    target_link_libraries(${name}_bench PRIVATE bench_ratios ${arg_LINKS})
    quillet_resources(${name}_bench "Benchmark")
endfunction()
