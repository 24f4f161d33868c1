# The Debian package, glyvern_VERSION_ARCH.deb: what the install rules put under /usr, with its
# dependencies worked out from the binaries by dpkg-shlibdeps. `cpack -G DEB` in a Release build
# makes it (scripts/release). The desktop database and the MIME cache are brought up to date by
# the triggers of desktop-file-utils and shared-mime-info, so the package has no scripts of its
# own.

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/glyvern)
# Debian's copyright file; the licence's full text lies beside it.
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY CONTENT [[
Glyvern, an editor for the bitmap fonts of a game client's font file

Copyright: the Glyvern developers <glyvern@localhost>
License: GPL-3.0-or-later

 This program is free software: you can redistribute it and/or modify it under the terms of
 the GNU General Public License as published by the Free Software Foundation, either version 3
 of the License, or (at your option) any later version.

 This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY;
 without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See
 the GNU General Public License for more details.

 The licence's text is in /usr/share/doc/glyvern/LICENSE, and on Debian systems also in
 /usr/share/common-licenses/GPL-3.
]])
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
              ${CMAKE_CURRENT_BINARY_DIR}/copyright
        DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyvern)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Glyvern developers")
set(CPACK_PACKAGE_CONTACT "Glyvern developers <glyvern@localhost>")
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
