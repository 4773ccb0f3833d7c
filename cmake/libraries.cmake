# The third-party libraries, which ./dev builds into its cache, and the DLLs that ship beside the programs.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(mpg123 CONFIG REQUIRED)
find_package(Ogg CONFIG REQUIRED)
find_package(Vorbis CONFIG REQUIRED COMPONENTS Enc)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)

# mpg123 is a DLL so that its licence's promise holds: a user can put another build of it in its place.
get_target_property(mpg123_dll MPG123::libmpg123 LOCATION)
get_target_property(ogg_dll Ogg::ogg LOCATION)
get_target_property(vorbis_dll Vorbis::vorbis LOCATION)
set(runtime_dlls ${mpg123_dll} ${ogg_dll} ${vorbis_dll})

# Exceptions cross from one module to another only if all of them share the compiler's run-time libraries.
foreach(name libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND compiler_dlls ${path})
endforeach()
list(APPEND runtime_dlls ${compiler_dlls})
