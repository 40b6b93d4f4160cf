#!/usr/bin/env bash
# Runs the program with --import, without a display and offscreen, and checks its exit status
# and output. A program still running at the timeout (status 124) has opened its window.
# usage: check_import_option.sh PROGRAM
# The offscreen runs use the tests' platform, QT_QPA_PLATFORM, which ctest sets.
set -u
program=$1
platform=${QT_QPA_PLATFORM:?must name the platform plugin for the tests (ctest sets it)}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/palettes" "$scratch/runtime"
chmod 700 "$scratch/runtime"
{
    printf 'GIMP Palette\nName: Ramp\nColumns: 0\n#\n'
    for i in $(seq 0 22); do printf '%d %d %d\tColour %d\n' $((i * 11)) $((200 - i)) "$i" "$i"; done
} >"$scratch/palettes/ramp.gpl"
printf 'GIMP Palette\nName: Bad\n12 34\n' >"$scratch/palettes/bad.gpl"
printf '1,2,3\t// 0\r\n' >"$scratch/palettes/prismoda.txt"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run DISPLAY_MODE ARGUMENT...: sets status, out, err and home; each run has a home of its own.
run() {
    local mode=$1
    shift
    home=$(mktemp -d "$scratch/home.XXXX")
    local -a environment=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
    [ "$mode" = offscreen ] && environment+=(QT_QPA_PLATFORM="$platform")
    status=0
    env "${environment[@]}" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_RUNTIME_DIR="$scratch/runtime" \
        timeout 5 "$program" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
}

# expect WHAT EXPECTED_STATUS STDERR_PATTERN (grep -E; "" for no errors)
expect() {
    local what=$1 expected_status=$2 err_pattern=$3
    [ "$status" -eq "$expected_status" ] || fail "$what: status $status, expected $expected_status"
    if [ -z "$err_pattern" ]; then
        [ -z "$err" ] || fail "$what: unexpected errors: $err"
    else
        grep -Eq -- "$err_pattern" <<<"$err" || fail "$what: errors lack /$err_pattern/: $err"
    fi
}

run no-display --help
expect "--help" 0 ''
grep -q -- '--import <file>' <<<"$out" || fail "--help does not list --import: $out"

run offscreen --import "$scratch/palettes/ramp.gpl"
expect "a GIMP palette" 124 ''
# Import remembers no folder.
! grep -q '^Path=' "$home/.config/Kelvado/Prismoda.conf" 2>/dev/null ||
    fail "a GIMP palette: its folder was remembered"

missing=$scratch/palettes/missing.gpl
run offscreen --import "$missing"
expect "a missing file" 124 "^prismoda: .*\"$missing\" cannot be imported"

run offscreen --import "$scratch/palettes/bad.gpl"
expect "a malformed file" 124 \
    "^prismoda: The GIMP palette \"$scratch/palettes/bad.gpl\" cannot be imported: line 3"

run offscreen --import "$scratch/palettes/ramp.gpl" "$scratch/palettes/prismoda.txt"
expect "a file to import and one to open" 1 'either a palette file to open or one to import'

run no-display --import "$scratch/palettes/ramp.gpl"
expect "no display" 1 'no display found'

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "--import checks passed"
