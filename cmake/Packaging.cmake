# The Debian package, glyvern_VERSION_ARCH.deb: what the install rules put under /usr, with its
# dependencies worked out from the binaries by dpkg-shlibdeps. `cpack -G DEB` in a Release build
# makes it (scripts/release). The desktop database and the MIME cache are brought up to date by
# the triggers of desktop-file-utils and shared-mime-info, so the package has no scripts of its
# own. scripts/release gives the build Debian's flags for packages and SOURCE_DATE_EPOCH, under
# which CPack stamps every file with the time of the last commit; lintian finds nothing to say
# about the result (scripts/check-release).

# Who answers for the package, from this one place: the control file's Maintainer, the
# changelog's trailer and the copyright's contact. A release names its own with
# -DGLYVERN_MAINTAINER="NAME <ADDRESS>".
set(GLYVERN_MAINTAINER "Glyvern developers <developers@glyvern.example>" CACHE STRING
    "Maintainer of the Debian package, as NAME <ADDRESS>")

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/glyvern)
set(package_dir ${CMAKE_CURRENT_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${package_dir})

# The machine-readable format's address, as Debian's own packages give it: dpkg is on every
# Debian system and its copyright file is in that format.
file(STRINGS /usr/share/doc/dpkg/copyright copyright_format REGEX "^Format: " LIMIT_COUNT 1)
if(NOT copyright_format)
    message(FATAL_ERROR "No Format line in /usr/share/doc/dpkg/copyright: the Debian package's "
                        "copyright file takes its format's address from there")
endif()
# Debian's copyright file, in its machine-readable format. Its paths are the sources'; every file
# the package holds is made from them here (the programs link Qt, FreeType and libspng as the
# system's shared libraries), and only the AppStream metadata carries a licence of its own.
file(CONFIGURE OUTPUT ${package_dir}/copyright @ONLY CONTENT [[
@copyright_format@
Upstream-Name: Glyvern
Upstream-Contact: @GLYVERN_MAINTAINER@
Comment: Glyvern, an editor for the bitmap fonts of a game client's font file.
 The icons, the user guide with its screenshots and the manual pages are
 Glyvern's own, under its licence.

Files: *
Copyright: 2026 Glyvern developers
License: GPL-3.0-or-later

Files: data/example.glyvern.Glyvern.metainfo.xml
Copyright: 2026 Glyvern developers
License: FSFAP

License: GPL-3.0-or-later
 This program is free software: you can redistribute it and/or modify it
 under the terms of the GNU General Public License as published by the Free
 Software Foundation, either version 3 of the License, or (at your option)
 any later version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT
 ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or
 FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for
 more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in "/usr/share/common-licenses/GPL-3".

License: FSFAP
 Copying and distribution of this file, with or without modification, are
 permitted in any medium without royalty provided the copyright notice and
 this notice are preserved. This file is offered as-is, without any warranty.
]])

# The changelog, kept in Debian's format in data/changelog, compressed as Debian compresses it:
# gzip -9n leaves out the name and the time, so the same text gives the same bytes.
configure_file(${PROJECT_SOURCE_DIR}/data/changelog ${package_dir}/changelog @ONLY)
find_program(GLYVERN_GZIP gzip REQUIRED)
execute_process(COMMAND ${GLYVERN_GZIP} -9n INPUT_FILE ${package_dir}/changelog
                OUTPUT_FILE ${package_dir}/changelog.gz RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${package_dir}/changelog")
endif()

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${package_dir}/copyright ${package_dir}/changelog.gz
        DESTINATION ${doc_dir})
if(GLYVERN_DOCS)
    # The guide, for the documentation browsers of Debian's doc-base.
    install(FILES ${PROJECT_SOURCE_DIR}/data/glyvern.doc-base
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base RENAME glyvern)
endif()
if(GLYVERN_GUI)
    # What software centres show of the editor.
    install(FILES ${PROJECT_SOURCE_DIR}/data/example.glyvern.Glyvern.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# A stripped install (cpack, cmake --install --strip) also drops the compiler's version notes
# (.comment), as Debian's own packages do.
set(programs)
if(CMAKE_OBJCOPY)
    list(APPEND programs glyvern-cli)
    if(GLYVERN_GUI)
        list(APPEND programs glyvern)
    endif()
endif()
foreach(program ${programs})
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyvern)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Glyvern developers")
set(CPACK_PACKAGE_CONTACT "${GLYVERN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the bitmap fonts of a game client's font file")
# Debian wraps the long description at under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Glyvern opens a game client's bitmap font file (Fonts.mul): ten sets of 224
colour glyphs, each a small picture of 16-bit pixels. It shows the glyphs of a
set in a grid, draws them pixel by pixel, recolours whole sets, draws sets from
TrueType, OpenType and bitmap fonts, moves glyphs in and out as BMP and PNG
pictures or whole-set sheets, previews text in the font, undoes every change
and saves the file back in the layout the game reads.

glyvern-cli does the same jobs from scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders the install makes on its way get 0755 whatever the umask of the one building.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The architecture is dpkg's own (CPack asks dpkg --print-architecture).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the file dialogs, the message box buttons) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
