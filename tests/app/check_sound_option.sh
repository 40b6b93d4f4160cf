#!/usr/bin/env bash
# Runs the program with --sound, offscreen, with no sound server to be found, and checks its
# exit status and output. A program still running at the timeout (status 124) has opened its window.
# usage: check_sound_option.sh PROGRAM
# The offscreen runs use the tests' platform, QT_QPA_PLATFORM, which ctest sets.
set -u
program=$1
platform=${QT_QPA_PLATFORM:?must name the platform plugin for the tests (ctest sets it)}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/palettes" "$scratch/runtime"
chmod 700 "$scratch/runtime"
printf 'not sound' >"$scratch/palettes/noise.wav"
printf '1,2,3\t// 0\r\n' >"$scratch/palettes/prismoda.txt"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run DISPLAY_MODE ARGUMENT...: sets status, out, err and home; each run has a home of its own.
run() {
    local mode=$1
    shift
    home=$(mktemp -d "$scratch/home.XXXX")
    local -a environment=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u PULSE_SERVER)
    [ "$mode" = offscreen ] && environment+=(QT_QPA_PLATFORM="$platform")
    status=0
    # The empty runtime folder holds no sound server, and none is named.
    env "${environment[@]}" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_RUNTIME_DIR="$scratch/runtime" \
        timeout 5 "$program" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    out=$(cat "$scratch/out")
    # The offscreen platform's own warnings about the preview's window are not the program's.
    err=$(grep -v '^This plugin does not support' "$scratch/err")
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
grep -q -- '--sound <SOURCE>' <<<"$out" || fail "--help does not list --sound: $out"

# The window stays open, the preview telling why it shows the test signal.
run offscreen --sound system
expect "the system sound without a server" 124 ''
run offscreen --sound "$scratch/palettes/noise.wav" "$scratch/palettes/prismoda.txt"
expect "a file that is no sound, and a palette" 124 ''
run offscreen --sound "$scratch/palettes/missing.flac"
expect "a missing file" 124 ''
# Given for this run, not remembered.
! grep -q '^Sound=' "$home/.config/Kelvado/Prismoda.conf" 2>/dev/null ||
    fail "a sound given at start was remembered"

run offscreen --sound ""
expect "an empty source" 1 'needs an audio file or the word system'
run offscreen --sound system --sound system
expect "two sources" 1 'Give --sound at most once'
run offscreen --sound system --export gpl -
expect "with --export" 1 '--export and --sound cannot be used together'

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "--sound checks passed"
