# The picture and font libraries, as glyvern::spng and glyvern::freetype. On Linux they are the
# system's; for Windows they are built here from Debian's source archives, pinned by version
# and checked by SHA-256, because Debian packages neither for mingw-w64 (zlib it does).
if(NOT WIN32)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(SPNG REQUIRED IMPORTED_TARGET GLOBAL spng)
    find_package(Freetype REQUIRED)
    add_library(glyvern::spng ALIAS PkgConfig::SPNG)
    add_library(glyvern_freetype INTERFACE)
    target_link_libraries(glyvern_freetype INTERFACE Freetype::Freetype)
    add_library(glyvern::freetype ALIAS glyvern_freetype)
    return()
endif()

enable_language(C)
include(FetchContent)

# The archives scripts/fetch-sources put into the source cache, each checked by the SHA-256
# pinned beside its name in cmake/windows-sources.txt.
if(DEFINED ENV{GLYVERN_CACHE})
    set(glyvern_cache_default $ENV{GLYVERN_CACHE})
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(glyvern_cache_default $ENV{XDG_CACHE_HOME}/glyvern)
else()
    set(glyvern_cache_default $ENV{HOME}/.cache/glyvern)
endif()
set(GLYVERN_SOURCE_CACHE ${glyvern_cache_default}/sources CACHE PATH
    "Folder of Debian's source archives for the Windows build (scripts/fetch-sources)")
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/windows-sources.txt glyvern_source_pins REGEX "^[^#]")
function(glyvern_debian_source name file)
    foreach(pin ${glyvern_source_pins})
        string(REPLACE " " ";" fields "${pin}")
        list(GET fields 2 pinned_file)
        list(GET fields 3 pinned_sha)
        if(pinned_file STREQUAL file)
            set(archive ${GLYVERN_SOURCE_CACHE}/${file})
            if(NOT EXISTS ${archive})
                message(FATAL_ERROR "${archive} is missing: run scripts/fetch-sources first "
                                    "(scripts/deps windows does)")
            endif()
            FetchContent_Declare(${name} URL ${archive} URL_HASH SHA256=${pinned_sha}
                                 DOWNLOAD_EXTRACT_TIMESTAMP ON)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "${file} is not pinned in cmake/windows-sources.txt")
endfunction()

set(ZLIB_USE_STATIC_LIBS ON) # into the .exe, as everything else
find_package(ZLIB REQUIRED) # libz-mingw-w64-dev

glyvern_debian_source(spng libspng_0.7.3.orig.tar.gz)
glyvern_debian_source(freetype freetype_2.12.1+dfsg.orig.tar.xz)
# Debian's own changes to it, security fixes among them, so that the Windows tool draws with
# the FreeType the Linux one has.
glyvern_debian_source(freetype_debian freetype_2.12.1+dfsg-5+deb12u4.debian.tar.xz)
# Those of Debian's patches that touch the library (the others change its documentation and
# demo programs, which this archive leaves out), in the order of Debian's series file.
set(freetype_debian_patches
    enable-gxvalid-otvalid.patch
    enable-subpixel-rendering.patch
    fix-wild-free-svg.patch
    CVE-2023-2004.patch
    disable_COLRv1.patch
    get_colr_glyph_paint.patch
    Minimal-stop-gap-fix-for-CVE-2025-27363.patch)

# FreeType as a static library with none of its optional codecs: the fonts it reads here are
# plain TrueType and OpenType.
set(FT_DISABLE_ZLIB ON CACHE BOOL "" FORCE)
set(FT_DISABLE_BZIP2 ON CACHE BOOL "" FORCE)
set(FT_DISABLE_PNG ON CACHE BOOL "" FORCE)
set(FT_DISABLE_HARFBUZZ ON CACHE BOOL "" FORCE)
set(FT_DISABLE_BROTLI ON CACHE BOOL "" FORCE)
set(BUILD_SHARED_LIBS OFF)
FetchContent_GetProperties(freetype)
if(NOT freetype_POPULATED)
    FetchContent_Populate(freetype)
    FetchContent_Populate(freetype_debian)
    set(patched ${freetype_SOURCE_DIR}/.debian-patches-applied)
    if(NOT EXISTS ${patched})
        find_program(PATCH patch REQUIRED)
        foreach(change ${freetype_debian_patches})
            execute_process(COMMAND ${PATCH} -p1 --forward --batch --silent
                                    -i ${freetype_debian_SOURCE_DIR}/patches/${change}
                            WORKING_DIRECTORY ${freetype_SOURCE_DIR} RESULT_VARIABLE failed)
            if(failed)
                message(FATAL_ERROR "Debian's ${change} does not apply to FreeType")
            endif()
        endforeach()
        file(TOUCH ${patched})
    endif()
    add_subdirectory(${freetype_SOURCE_DIR} ${freetype_BINARY_DIR} EXCLUDE_FROM_ALL SYSTEM)
endif()
# Their sources are not ours: no warnings, and none as errors.
set_property(TARGET freetype PROPERTY COMPILE_OPTIONS -w)

# libspng is one C file; its own build script wants its shared library as well.
FetchContent_GetProperties(spng)
if(NOT spng_POPULATED)
    FetchContent_Populate(spng)
endif()
add_library(spng_static STATIC ${spng_SOURCE_DIR}/spng/spng.c)
target_include_directories(spng_static SYSTEM PUBLIC ${spng_SOURCE_DIR}/spng)
target_compile_definitions(spng_static PUBLIC SPNG_STATIC)
set_property(TARGET spng_static PROPERTY COMPILE_OPTIONS -w)
target_link_libraries(spng_static PUBLIC ZLIB::ZLIB)

add_library(glyvern_spng INTERFACE)
target_link_libraries(glyvern_spng INTERFACE spng_static)
add_library(glyvern::spng ALIAS glyvern_spng)
add_library(glyvern::freetype ALIAS freetype)
