#!/usr/bin/env bash
# The desktop entry and the file type as a desktop sees them once installed: the entry
# validates, has search keywords in every language it is translated into, and the installed
# type claims Fonts.mul in any letter case and nothing else.
# Usage: desktop_files_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/glyvern.desktop
desktop-file-validate "$entry"
grep -qx 'Exec=glyvern %f' "$entry"

# A desktop searches a language's Keywords in place of the English ones, so a language with its
# own name or comment but no keywords would find the program by none of its words.
grep -q '^Keywords=.' "$entry" || { echo "glyvern.desktop has no Keywords" >&2; exit 1; }
languages=$(sed -n 's/^\(Name\|GenericName\|Comment\)\[\([^]]*\)\]=.*/\2/p' "$entry" | sort -u)
[ -n "$languages" ] || { echo "glyvern.desktop is translated into no language" >&2; exit 1; }
for language in $languages; do
    grep -q "^Keywords\[$language\]=." "$entry" ||
        { echo "glyvern.desktop has no Keywords[$language]" >&2; exit 1; }
done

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
