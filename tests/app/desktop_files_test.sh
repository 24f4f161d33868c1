#!/usr/bin/env bash
# The desktop entry and the file type as a desktop sees them once installed: the entry
# validates, and the installed type claims Fonts.mul in any letter case and nothing else.
# Usage: desktop_files_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix/share/applications/glyvern.desktop"
grep -qx 'Exec=glyvern %f' "$prefix/share/applications/glyvern.desktop"
update-mime-database "$prefix/share/mime"

mkdir "$prefix/files"
status=0
for name in Fonts.mul FONTS.MUL fonts.mul fonts.mul.bak myFonts.mul Fonts.mu; do
    head -c 4096 /dev/urandom >"$prefix/files/$name"
    type=$(XDG_DATA_HOME="$prefix/none" XDG_DATA_DIRS="$prefix/share:/usr/share" \
        gio info -a standard::content-type "$prefix/files/$name" | sed -n 's/.*content-type: //p')
    case $name in
        Fonts.mul | FONTS.MUL | fonts.mul) want=yes ;;
        *) want=no ;;
    esac
    got=no
    [ "$type" = application/x-glyvern-fonts-mul ] && got=yes
    if [ "$got" != "$want" ]; then
        echo "$name: $type" >&2
        status=1
    fi
done
exit $status
