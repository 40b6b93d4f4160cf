#!/usr/bin/env bash
# Counts with callgrind the instructions that prismoda_startup and bare_window each execute up to
# their first paint, all threads together; unlike times, the counts do not depend on the load of
# the machine. Prints the median of a few runs of each and the ratio.
#   benchmarks/count_startup.sh [build folder] [runs]     default build-bench, 3
# Runs under its own Xvfb unless QT_QPA_PLATFORM or DISPLAY is set, e.g.
#   QT_QPA_PLATFORM=offscreen benchmarks/count_startup.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
runs=${2:-3}

if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Instructions up to the first paint: FirstPaint.h calls firstPaintDone() then, and callgrind
# writes what it has counted so far to the file ending in .1.
count() {
    local program=$1 out=$scratch/out
    rm -f "$out"*
    valgrind --tool=callgrind --dump-before=firstPaintDone --callgrind-out-file="$out" \
        "$program" >/dev/null 2>"$scratch/log" || { cat "$scratch/log" >&2; return 1; }
    awk '/^totals:/ { print $2 }' "$out.1"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

declare -A counts
for _ in $(seq "$runs"); do
    for name in prismoda_startup bare_window; do
        counts[$name]+="$(count "$build/benchmarks/$name") "
    done
done
ours=$(tr ' ' '\n' <<<"${counts[prismoda_startup]}" | grep . | median)
bare=$(tr ' ' '\n' <<<"${counts[bare_window]}" | grep . | median)
echo "instructions to first paint, median of $runs (platform ${QT_QPA_PLATFORM:-xcb})"
printf '%-18s %s\n' prismoda_startup "$ours" bare_window "$bare"
for name in prismoda_startup bare_window; do
    printf '  %-16s runs: %s\n' "$name" "${counts[$name]}"
done
awk -v a="$ours" -v b="$bare" 'BEGIN { printf "ratio %.3f (CPU target <= 1.10)\n", a / b }'
