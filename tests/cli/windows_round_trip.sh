#!/usr/bin/env bash
# The Windows glyvern-cli.exe (under Wine) and the native glyvern-cli, given the same font file
# and the same commands, must write the same bytes: pictures, sheets, font files and reports.
# Usage: windows_round_trip.sh NATIVE_CLI WINDOWS_CLI_EXE DEJAVU_FOLDER
set -euo pipefail
native=$1
windows=$2
fonts=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$native" sample f.mul --font "$fonts/DejaVuSans.ttf" > /dev/null
"$native" export 'f.mul' 0 65 A.png > /dev/null # a picture for the imports below

# Each tool works in a folder of its own on copies of the same inputs; names are relative, so
# the commands and their reports read the same for both.
run() { # TOOL NAME ARGS...
    local tool=$1 name=$2
    shift 2
    if [ "$tool" = windows ]; then
        (cd "$name" && wine "$windows" "$@")
    else
        (cd "$name" && "$native" "$@")
    fi
}

for tool in native windows; do
    mkdir "$tool"
    cp f.mul A.png "$tool/"
    {
        run $tool $tool info f.mul
        run $tool $tool info f.mul --json
        run $tool $tool export-set f.mul 3 set3
        run $tool $tool import-set f.mul 3 set3 --output set3.mul
        run $tool $tool export-sheet f.mul 4 sheet4.png
        run $tool $tool import-sheet f.mul 4 sheet4.png --output sheet4.mul
        run $tool $tool export f.mul 1 66 B.bmp
        run $tool $tool import f.mul 2 67 A.png --output imported.mul
        run $tool $tool recolour f.mul all 0x7fff=0x001f --brightness -20 --output recoloured.mul
        run $tool $tool palette f.mul 5
        run $tool $tool render-text f.mul all "Glyvern 1.0" text.png --zoom 2
        run $tool $tool render f.mul 6 "$fonts/DejaVuSerif-Bold.ttf" --size 14 --fill '#FFD700' \
            --outline 1:#000000 --output rendered.mul
        run $tool $tool sample mono.mul --font "$fonts/DejaVuSansMono.ttf"
        # The reason is in each system's own words; the rest of the message must match.
        { run $tool $tool info missing.mul 2>&1 || echo "status $?"; } |
            sed 's/\(missing\.mul\): .*/\1: <reason>/'
    } > "$tool.out" 2>&1
    # The native tool names the fonts by the path it was given; Wine reads the same files.
done

status=0
if ! cmp -s native.out windows.out; then
    echo "the reports differ:"
    diff native.out windows.out || true
    status=1
fi
for file in $(cd native && find . -type f | sort); do
    if ! cmp -s "native/$file" "windows/$file"; then
        echo "differs: $file"
        status=1
    fi
done
[ "$(cd native && find . -type f | sort)" = "$(cd windows && find . -type f | sort)" ] ||
    { echo "the tools wrote different files"; status=1; }
# The round trips give back what they started from.
cmp native/set3.mul f.mul || { echo "export-set then import-set changed the font"; status=1; }
cmp native/sheet4.mul f.mul || { echo "export-sheet then import-sheet changed the font"; status=1; }
[ $status -eq 0 ] && echo "native and Windows tools wrote the same $(cd native && find . -type f | wc -l) files"
exit $status
