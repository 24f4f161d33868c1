# Turns one manual page's scdoc source into roff and its gzipped copy for installing:
#   cmake -DSCDOC=scdoc -DGZIP=gzip -DSOURCE=x.1.scd -DOUTPUT=x.1 -DVERSION=0.2
#         -DSAMPLE_FONT=/path/font.ttf -P render-man.cmake
# writes OUTPUT and OUTPUT.gz. The date scdoc prints is SOURCE_DATE_EPOCH when set, else the
# time of the page's last commit, else the time of its source file, so that the same sources
# give the same bytes (gzip -n keeps the time and name out of the .gz too).
cmake_minimum_required(VERSION 3.20)

foreach(var SCDOC GZIP SOURCE OUTPUT VERSION)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "render-man.cmake needs -D${var}=...")
    endif()
endforeach()

file(READ ${SOURCE} text)
string(REPLACE "@VERSION@" "${VERSION}" text "${text}")
string(REPLACE "@SAMPLE_FONT@" "${SAMPLE_FONT}" text "${text}")
if(text MATCHES "@[A-Z_]+@")
    message(FATAL_ERROR "${SOURCE} holds ${CMAKE_MATCH_0}, which render-man.cmake does not fill in")
endif()
file(WRITE ${OUTPUT}.scd "${text}")

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
    get_filename_component(folder ${SOURCE} DIRECTORY)
    execute_process(COMMAND git log -1 --format=%ct -- ${SOURCE} WORKING_DIRECTORY ${folder}
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT epoch MATCHES "^[0-9]+$")
        file(TIMESTAMP ${SOURCE} epoch "%s" UTC)
    endif()
endif()
set(ENV{SOURCE_DATE_EPOCH} ${epoch})

execute_process(COMMAND ${SCDOC} INPUT_FILE ${OUTPUT}.scd OUTPUT_FILE ${OUTPUT}.part
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    file(REMOVE ${OUTPUT}.part)
    message(FATAL_ERROR "scdoc could not read ${SOURCE}: ${errors}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
execute_process(COMMAND ${GZIP} -9n INPUT_FILE ${OUTPUT} OUTPUT_FILE ${OUTPUT}.gz.part
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${OUTPUT}")
endif()
file(RENAME ${OUTPUT}.gz.part ${OUTPUT}.gz)
