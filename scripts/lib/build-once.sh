# Sourced by the build scripts: a build made once into a folder of the cache, however many
# clones (or a test beside a release) start it at the same time.
#
# build_once WHAT PREFIX STAMP COMMAND...
#   Prints PREFIX once STAMP, written only after COMMAND succeeded, is there. Otherwise takes a
#   lock on PREFIX.lock, saying on stderr that it waits when another start holds it; then, if
#   STAMP is still missing, removes what an unfinished build left in PREFIX, runs COMMAND (its
#   output to stderr, so that PREFIX is the only line on stdout) and writes STAMP.
#   Call it as a command of its own under `set -e`, not as a condition (if, ||, &&): bash would
#   run a COMMAND that is a function without stopping at its first failing step.
#
# The lock is flock(1)'s on an open file, so a start that is killed releases it with its last
# process. COMMAND's processes inherit it: a build whose script was killed while its compilers
# went on still holds the folder until they end. The lock file stays; removing it would let a
# waiting start lock a file the next one no longer sees.
build_once() (
    set -e
    local what=$1 prefix=$2 stamp=$3 lock
    shift 3
    if [ -f "$stamp" ]; then
        echo "$prefix"
        exit 0
    fi
    mkdir -p "$(dirname "$prefix")"
    exec {lock}>>"$prefix.lock"
    if ! flock --nonblock "$lock"; then
        echo "Waiting for another build of $what in $(dirname "$prefix") to finish" >&2
        flock "$lock"
    fi
    if [ ! -f "$stamp" ]; then
        rm -rf "$prefix"
        "$@" >&2
        touch "$stamp"
    fi
    echo "$prefix"
)
