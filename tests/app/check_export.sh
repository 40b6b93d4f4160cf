#!/usr/bin/env bash
# Runs --export with no display at all and checks what it writes, its exit status and its
# messages.
# usage: check_export.sh PROGRAM
set -u
program=$1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run [ARGUMENT...] [< input]: sets status and err; what it writes to its standard output is in
# $scratch/out.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$scratch/home" \
        XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/runtime" \
        timeout 10 "$program" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    err=$(cat "$scratch/err")
}

# succeeded WHAT: status 0 and nothing on the standard error.
succeeded() {
    [ "$status" -eq 0 ] || fail "$1: status $status: $err"
    [ -z "$err" ] || fail "$1: unexpected errors: $err"
}

# refused WHAT PATTERN: status 1 and one line "prismoda: ..." matching PATTERN (grep -E).
refused() {
    [ "$status" -eq 1 ] || fail "$1: status $status, expected 1"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "$1: not one line: $err"
    grep -Eq -- "^prismoda: .*$2" <<<"$err" || fail "$1: message lacks /$2/: $err"
}

# line N FILE: line N of the file.
line() { sed -n "$1p" "$2"; }

# Five colours, one a line, and the same as a CSS list on one line.
printf '#FF0000\n#00FF00\n#0000FF\n#FFFF00\n#00FFFF\n' >"$scratch/five.hex"
# 23 colours: slot n is (n, 2n, 3n).
{
    echo 'GIMP Palette'
    echo 'Name: Steps'
    echo '#'
    for n in $(seq 1 23); do printf '%3d %3d %3d\tstep %d\n' "$n" $((2 * n)) $((3 * n)) "$n"; done
} >"$scratch/steps.gpl"
steps_hex=$(for n in $(seq 1 23); do printf '#%02X%02X%02X\n' "$n" $((2 * n)) $((3 * n)); done)

# Every format, to a file and to the standard output: the same bytes.
for format in gpl css hex png prismoda; do
    run --export "$format" "$scratch/steps.$format.out" --from "$scratch/steps.gpl"
    succeeded "$format to a file"
    [ -s "$scratch/steps.$format.out" ] || fail "$format to a file: nothing written"
    run --export "$format" - --from "$scratch/steps.gpl"
    succeeded "$format to -"
    cmp -s "$scratch/out" "$scratch/steps.$format.out" ||
        fail "$format: the standard output differs from the file"
done
[ "$(cat "$scratch/steps.hex.out")" = "$steps_hex" ] || fail "hex: not the 23 colours in order"
head -n 2 "$scratch/steps.gpl.out" | cmp -s - <(printf 'GIMP Palette\nName: Steps\n') ||
    fail "gpl: header or name not kept: $(head -n 2 "$scratch/steps.gpl.out")"
grep -q $'^ 12  24  36\tSpectrum 10 (slot 12)$' "$scratch/steps.gpl.out" ||
    fail "gpl: slot 12 is not named by its slot"
grep -q -- '--spectrum-10: #0C1824;' "$scratch/steps.css.out" || fail "css: slot 12 missing"
[ "$(head -c 8 "$scratch/steps.png.out" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "png: not a PNG file"
[ "$(line 12 "$scratch/steps.prismoda.out")" = $'12,24,36\t// 11\r' ] ||
    fail "prismoda: line 12 is $(line 12 "$scratch/steps.prismoda.out")"

# Each export read back gives the same 23 colours.
for format in gpl css hex prismoda; do
    run --export hex - --from "$scratch/steps.$format.out"
    succeeded "hex from the $format export"
    [ "$(cat "$scratch/out")" = "$steps_hex" ] || fail "$format export read back: $(cat "$scratch/out")"
done

# The standard input, without --from and as --from -.
run --export hex - <"$scratch/steps.gpl"
succeeded "from the standard input"
[ "$(cat "$scratch/out")" = "$steps_hex" ] || fail "from the standard input: $(cat "$scratch/out")"
run --export hex - --from - <"$scratch/five.hex"
succeeded "from --from -"
[ "$(line 7 "$scratch/out")" = '#00FF00' ] || fail "from --from -: slot 7 is $(line 7 "$scratch/out")"

# Five colours placed by each choice; spread is the default.
check_slots() { # WHAT SLOT=COLOUR...
    local what=$1 pair
    shift
    for pair in "$@"; do
        [ "$(line "${pair%%=*}" "$scratch/out")" = "${pair#*=}" ] ||
            fail "$what: slot ${pair%%=*} is $(line "${pair%%=*}" "$scratch/out"), expected ${pair#*=}"
    done
}
run --export hex - --from "$scratch/five.hex"
succeeded "default choice"
check_slots "default choice" 1=#FFFFFF 3=#FF0000 7=#00FF00 11=#0000FF 14=#FFFF00 18=#00FFFF 19=#FFFFFF
run --export hex - --from "$scratch/five.hex" --map spread
succeeded "--map spread"
check_slots "--map spread" 1=#FFFFFF 3=#FF0000 7=#00FF00 11=#0000FF 14=#FFFF00 18=#00FFFF
run --export hex - --from "$scratch/five.hex" --map background
succeeded "--map background"
check_slots "--map background" 1=#FF0000 2=#FFFFFF 3=#00FF00 8=#0000FF 13=#FFFF00 18=#00FFFF
run --export hex - --from "$scratch/five.hex" --map order
succeeded "--map order"
check_slots "--map order" 1=#FF0000 2=#00FF00 3=#0000FF 4=#FFFF00 5=#00FFFF 18=#FFFFFF
run --export hex - --from "$scratch/five.hex" --map order --reverse
succeeded "--map order --reverse"
check_slots "--map order --reverse" 1=#00FFFF 5=#FF0000
# A CSS list read from the standard input, as the program's own file.
printf ':root { --a: #FF0000; --b: #00FF00; --c: #0000FF; --d: #FFFF00; --e: #00FFFF; }\n' \
    >"$scratch/five.css"
run --export prismoda - --map background <"$scratch/five.css"
succeeded "CSS from the standard input"
[[ "$(line 1 "$scratch/out")" == $'255,0,0\t// 0 '* ]] ||
    fail "CSS from the standard input: line 1 is $(line 1 "$scratch/out")"

# Wrong command lines.
run --export svg "$scratch/x" --from "$scratch/five.hex"
refused "unknown format" 'svg.*gpl, css, hex, png, prismoda'
run --export hex - --from "$scratch/five.hex" --map sideways
refused "unknown choice" 'sideways.*spread, background, order'
run --export hex
refused "no output" 'file to write'
run --export hex "$scratch/a.hex" "$scratch/b.hex" --from "$scratch/five.hex"
refused "a file to open as well" 'one file'
[ ! -e "$scratch/a.hex" ] || fail "a file to open as well: written all the same"
run --export hex - --import "$scratch/five.hex"
[ "$status" -eq 1 ] && [ -n "$err" ] || fail "--export with --import: status $status: $err"
run --from "$scratch/five.hex"
refused "--from without --export" 'only with --export'

# Input it cannot read or map.
run --export hex - --from "$scratch/missing.gpl"
refused "missing input" "\"$scratch/missing.gpl\" cannot be imported: No such file or directory"
run --export hex - --from "$scratch"
refused "a folder as input" 'It is a folder, not a file\.'
printf 'GIMP Palette\n1 2 3\n4 5\n' >"$scratch/bad.gpl"
run --export hex - --from "$scratch/bad.gpl"
refused "malformed input" "The GIMP palette \"$scratch/bad.gpl\" cannot be imported: line 3"
run --export hex - <"$scratch/bad.gpl"
refused "malformed standard input" 'The GIMP palette cannot be imported: line 3'
printf '#123456\n' >"$scratch/one.hex"
run --export hex - <"$scratch/one.hex"
refused "one colour" 'only one colour'
[ ! -s "$scratch/out" ] || fail "one colour: written all the same"

# Output it cannot write: the old file stays.
printf 'old\n' >"$scratch/old.css"
run --export css "$scratch/missing/out.css" --from "$scratch/five.hex"
refused "output in a missing folder" "$scratch/missing/out\.css"
mkdir "$scratch/folder.css"
run --export css "$scratch/folder.css" --from "$scratch/five.hex"
refused "a folder as output" "folder\.css"
if [ -w /dev/full ]; then
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$scratch/home" \
        timeout 10 "$program" --export css - --from "$scratch/five.hex" >/dev/full \
        2>"$scratch/err" || status=$?
    err=$(cat "$scratch/err")
    refused "a full standard output" 'standard output cannot be written'
fi
run --export css "$scratch/old.css" --from "$scratch/bad.gpl"
refused "refused input onto an old file" 'line 3'
[ "$(cat "$scratch/old.css")" = old ] || fail "refused input: the old file changed"

# A link planted by another user in a folder everyone may write to is not followed, wherever it
# stands in the output's path; one's own link there is. Needs root to give the link away.
if [ "$(id -u)" -eq 0 ]; then
    mkdir -m 1777 "$scratch/shared"
    mkdir "$scratch/victim"
    printf 'mine\n' >"$scratch/victim/notes.txt"
    ln -s "$scratch/victim" "$scratch/shared/mdir"
    chown -h 65534:65534 "$scratch/shared/mdir"
    other=$(getent passwd 65534 | cut -d: -f1)
    for output in notes.txt new.hex; do
        run --export hex "$scratch/shared/mdir/$output" --from "$scratch/five.hex"
        refused "through another user's folder link to $output" \
            "\"$scratch/shared/mdir\" is a symbolic link to \"$scratch/victim\" that belongs to the user ${other:-65534},"
    done
    [ "$(cat "$scratch/victim/notes.txt")" = mine ] || fail "another user's folder link: followed"
    [ ! -e "$scratch/victim/new.hex" ] || fail "another user's folder link: a new file made"
    chown -h 0:0 "$scratch/shared/mdir"
    run --export hex "$scratch/shared/mdir/notes.txt" --from "$scratch/five.hex"
    succeeded "through one's own folder link"
    run --export hex - --from "$scratch/five.hex"
    cmp -s "$scratch/out" "$scratch/victim/notes.txt" || fail "own folder link: not followed"
fi

# The help names every format and choice.
run --help
succeeded "--help"
for word in gpl css hex png prismoda spread background order --export --from --map --reverse; do
    grep -q -- "$word" "$scratch/out" || fail "--help does not mention $word"
done

[ -z "$(ls -A "$scratch/home")" ] || fail "the settings were touched: $(ls -A "$scratch/home")"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "export checks passed"
