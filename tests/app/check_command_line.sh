#!/usr/bin/env bash
# Runs the program with each command line, without a display and offscreen, and checks its exit
# status and output. A program still running at the timeout (status 124) has opened its window.
# usage: check_command_line.sh PROGRAM VERSION
# The offscreen runs use the tests' platform, QT_QPA_PLATFORM, which ctest sets.
set -u
program=$1 version=$2
platform=${QT_QPA_PLATFORM:?must name the platform plugin for the tests (ctest sets it)}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/palettes" "$scratch/runtime"
chmod 700 "$scratch/runtime"
printf '1,2,3\t// 0\r\n' >"$scratch/palettes/prismoda.txt"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run DISPLAY_MODE ARGUMENT...: sets status, out and err; each run has a home of its own, with
# the settings file $settings_text when that is set.
settings_text=
run() {
    local mode=$1
    shift
    home=$(mktemp -d "$scratch/home.XXXX")
    if [ -n "$settings_text" ]; then
        mkdir -p "$home/.config/Kelvado"
        printf '%s' "$settings_text" >"$home/.config/Kelvado/Prismoda.conf"
    fi
    local -a environment=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
    [ "$mode" = offscreen ] && environment+=(QT_QPA_PLATFORM="$platform")
    status=0
    env "${environment[@]}" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_RUNTIME_DIR="$scratch/runtime" \
        timeout 5 "$program" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
}

# expect WHAT EXPECTED_STATUS STDOUT_PATTERN STDERR_PATTERN (grep -E; "" for empty output)
expect() {
    local what=$1 expected_status=$2 out_pattern=$3 err_pattern=$4
    [ "$status" -eq "$expected_status" ] || fail "$what: status $status, expected $expected_status"
    if [ -z "$out_pattern" ]; then
        [ -z "$out" ] || fail "$what: unexpected output: $out"
    else
        grep -Eq -- "$out_pattern" <<<"$out" || fail "$what: output lacks /$out_pattern/: $out"
    fi
    if [ -z "$err_pattern" ]; then
        [ -z "$err" ] || fail "$what: unexpected errors: $err"
    else
        grep -Eq -- "$err_pattern" <<<"$err" || fail "$what: errors lack /$err_pattern/: $err"
    fi
}

for mode in no-display offscreen; do
    run "$mode" --help
    expect "$mode --help" 0 '^Usage: prismoda \[options\] \[file\]$' ''
    grep -q -- '--version' <<<"$out" || fail "$mode --help does not list --version"
    run "$mode" -h
    expect "$mode -h" 0 '^Usage: ' ''
    run "$mode" --version
    expect "$mode --version" 0 "^Prismoda Utility $version\$" ''
    [ "$(wc -l <<<"$out")" -eq 1 ] || fail "$mode --version: more than one line: $out"
    run "$mode" --colour
    expect "$mode --colour" 1 '' "^prismoda: Unknown option 'colour'\\. Try 'prismoda --help'\\.\$"
    run "$mode" --export
    expect "$mode --export without a format" 1 '' "^prismoda: Missing value after '--export'\\. Try"
done

run no-display "$scratch/palettes/prismoda.txt"
expect "no display, a file" 1 '' 'no display found'

run offscreen "$scratch/palettes/prismoda.txt"
expect "a palette file" 124 '' ''
grep -qx "Path=$scratch/palettes" "$home/.config/Kelvado/Prismoda.conf" 2>/dev/null ||
    fail "a palette file: its folder is not remembered"

missing=$scratch/palettes/missing/prismoda.txt
run offscreen "$missing"
expect "a missing file" 124 '' "^prismoda: cannot open $missing: No such file or directory\$"
[ ! -e "$home/.config/Kelvado/Prismoda.conf" ] || fail "a missing file: settings written"

settings_text=$'[General]\nPath=/kept\ngarbage without an equals sign\n'
run offscreen "$scratch/palettes/prismoda.txt"
conf="$home/.config/Kelvado/Prismoda.conf"
expect "a palette file, damaged settings" 124 '' \
    "^prismoda: The settings file \"$conf\" is damaged; it was left unchanged\.\$"
[ "$(grep -c '^prismoda:' "$scratch/err")" -eq 1 ] ||
    fail "a palette file, damaged settings: more errors: $err"
printf '%s' "$settings_text" | cmp -s - "$conf" ||
    fail "a palette file, damaged settings: the settings file changed"
settings_text=

run offscreen "$scratch/palettes" "$scratch/palettes/prismoda.txt"
expect "two files" 1 '' 'at most one'

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "command line checks passed"
