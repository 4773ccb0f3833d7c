# How everything is compiled.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_definitions(NOMINMAX STRICT _WIN32_WINNT=0x0601 _GLIBCXX_ASSERTIONS)

# Sources are UTF-8 and their literals become Shift-JIS. -g1 is enough for backtraces with file and line.
string(APPEND CMAKE_CXX_FLAGS " -O2 -gdwarf-4 -g1 -fexec-charset=CP932 -fpch-preprocess")
# Names of our sources in the binaries start at the root of the tree, not at the folder where it was built.
string(APPEND CMAKE_CXX_FLAGS " -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
string(APPEND CMAKE_CXX_FLAGS " -Wall -Wextra -Werror -Wno-missing-field-initializers")
# GCC 12 raises these falsely inside the standard library.
string(APPEND CMAKE_CXX_FLAGS " -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread")
if(QUILLET_TRAP_UNDEFINED)
    string(APPEND CMAKE_CXX_FLAGS " -fsanitize=undefined -fsanitize-undefined-trap-on-error")
endif()

set(CMAKE_CXX_STANDARD_LIBRARIES "${CMAKE_CXX_STANDARD_LIBRARIES} -lcomctl32 -lshlwapi -lwinmm -limm32 -lversion")

# With paths made relative, all work trees share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Two precompiled headers, one for the product and one for the tests. They hold none of our own headers.
set(common_headers <windows.h> <commctrl.h> <algorithm> <array> <atomic> <cstdint> <cstring> <deque> <functional>
    <map> <memory> <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>)
set(empty_source ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")
add_library(product_headers OBJECT ${empty_source})
target_precompile_headers(product_headers PRIVATE ${common_headers})
