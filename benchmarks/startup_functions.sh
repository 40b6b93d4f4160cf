#!/usr/bin/env bash
# Writes app/StartupFunctions.ld, the linker script that puts the functions the program's start
# runs in front of the rest of its code in Release builds, so that the start maps fewer pages
# of the program: the functions of the program that callgrind sees run in prismoda_startup, from
# its start to its exit, under Xvfb and offscreen. Run it on the bench build after changing
# what the start does; a function missing from the list costs memory, never a wrong program.
#   benchmarks/startup_functions.sh [build folder]     default build-bench
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
twin=$build/benchmarks/prismoda_startup
target=$root/app/StartupFunctions.ld

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The functions the twin itself defines. Callgrind does not always name the object a function
# ran in (it may say "???"), so a function counts as the twin's by its name in the twin's symbols.
nm --defined-only "$twin" | awk '$2 ~ /^[tTwW]$/ { print $3 }' | sort -u >"$scratch/own"

# The mangled names of the functions of the twin's own code that a run executes.
run_names() {
    "$@" valgrind --tool=callgrind --demangle=no --compress-strings=no \
        --callgrind-out-file="$scratch/callgrind" "$twin" >/dev/null 2>"$scratch/log" ||
        { cat "$scratch/log" >&2; return 1; }
    sed -n 's/^c\{0,1\}fn=//p' "$scratch/callgrind" | sort -u | comm -12 - "$scratch/own"
}

{
    run_names xvfb-run -a -s "-screen 0 1280x1024x24"
    run_names env QT_QPA_PLATFORM=offscreen
} | grep -E '^[A-Za-z_][A-Za-z0-9_.$]*$' | grep -v '\.cold$' |
    # A constructor or destructor has its complete and base object names, one function.
    sed -e 'p' -e 's/\([CD]\)1E/\12E/' -e 't' -e 's/\([CD]\)2E/\11E/' |
    sort -u >"$scratch/names"
[ -s "$scratch/names" ] || { echo "no function of $twin seen run" >&2; exit 1; }

{
    echo "/* The functions that the start runs, gathered in front of the rest of the code (each"
    echo "   function is a section of its own in Release builds). Written by"
    echo "   benchmarks/startup_functions.sh. */"
    echo "SECTIONS"
    echo "{"
    echo "    .text.startup_functions :"
    echo "    {"
    sed 's/.*/        *(.text.& .text.startup.& .text.hot.&)/' "$scratch/names"
    echo "    }"
    echo "}"
    echo "INSERT BEFORE .text;"
} >"$target"
echo "$(wc -l <"$scratch/names") functions in $target"
