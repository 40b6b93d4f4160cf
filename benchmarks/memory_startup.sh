#!/usr/bin/env bash
# Peak memory and shared objects of prismoda_startup against bare_window over their whole run:
# the maximum resident set size (/usr/bin/time -f %M) of several runs of each, taken in turn, and
# every shared object the dynamic loader brought in before the program ended (LD_DEBUG=files),
# which includes what is loaded after the first paint, such as the window icon. "installed" is
# the twin with the icon also installed into the hicolor icon theme, as the package does.
#   benchmarks/memory_startup.sh [build folder] [runs] [another twin]   default build-bench, 9
# A twin given, e.g. one built from older code, is measured beside the two. Runs under its own
# Xvfb unless QT_QPA_PLATFORM or DISPLAY is set, e.g.
#   QT_QPA_PLATFORM=offscreen benchmarks/memory_startup.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
runs=${2:-9}
other=${3:+$(realpath "$3")}

if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs" ${other:+"$other"}
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The twin again with the icon installed into hicolor as the package installs it.
share=$scratch/share
for size_folder in "$root"/packaging/icons/*x*/; do
    size=$(basename "$size_folder")
    mkdir -p "$share/icons/hicolor/$size/apps"
    cp "$size_folder"/*.png "$share/icons/hicolor/$size/apps/"
done
mkdir -p "$share/icons/hicolor/scalable/apps"
cp "$root"/packaging/*.svg "$share/icons/hicolor/scalable/apps/"
cat >"$scratch/installed" <<END
#!/bin/sh
XDG_DATA_DIRS=$share:\${XDG_DATA_DIRS:-/usr/local/share:/usr/share} exec "$build/benchmarks/prismoda_startup"
END
chmod +x "$scratch/installed"

names=(prismoda_startup installed bare_window)
declare -A programs=([prismoda_startup]=$build/benchmarks/prismoda_startup
    [installed]=$scratch/installed [bare_window]=$build/benchmarks/bare_window)
if [ -n "$other" ]; then
    names+=(other)
    programs[other]=$other
fi

# Peak resident memory of one run in KiB.
peak() {
    /usr/bin/time -f %M -o "$scratch/rss" "$1" >/dev/null 2>"$scratch/log" ||
        { cat "$scratch/log" >&2; return 1; }
    cat "$scratch/rss"
}

# The shared objects loaded from start to exit, one path a line.
loaded() {
    rm -f "$scratch/ld".*
    LD_DEBUG=files LD_DEBUG_OUTPUT=$scratch/ld "$1" >/dev/null 2>"$scratch/log" ||
        { cat "$scratch/log" >&2; return 1; }
    sed -n 's/.*calling init: //p' "$scratch/ld".* | sort -u
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

declare -A peaks
for _ in $(seq "$runs"); do
    for name in "${names[@]}"; do
        peaks[$name]+="$(peak "${programs[$name]}") "
    done
done

echo "peak resident memory (KiB), median of $runs (platform ${QT_QPA_PLATFORM:-xcb})"
declare -A medians
for name in "${names[@]}"; do
    values=$(tr ' ' '\n' <<<"${peaks[$name]}" | grep .)
    medians[$name]=$(median <<<"$values")
    printf '%-18s %8s   range %s to %s\n' "$name" "${medians[$name]}" \
        "$(sort -n <<<"$values" | head -n 1)" "$(sort -n <<<"$values" | tail -n 1)"
done
for name in "${names[@]}"; do
    [ "$name" = bare_window ] && continue
    awk -v a="${medians[$name]}" -v b="${medians[bare_window]}" -v n="$name" 'BEGIN {
        extra = (a - b) / 1024
        printf "%s: %.2f MiB more than bare_window (target <= 1): %s\n", n, extra,
            extra <= 1 ? "met" : "MISSED" }'
done

echo "shared objects loaded from start to exit"
loaded "${programs[bare_window]}" >"$scratch/bare_window.so"
for name in "${names[@]}"; do
    [ "$name" = bare_window ] && continue
    loaded "${programs[$name]}" >"$scratch/$name.so"
    printf '%s %s, bare_window %s\n' "$name" "$(wc -l <"$scratch/$name.so")" \
        "$(wc -l <"$scratch/bare_window.so")"
    comm -23 "$scratch/$name.so" "$scratch/bare_window.so" | sed "s/^/  only $name: /"
    comm -13 "$scratch/$name.so" "$scratch/bare_window.so" | sed 's/^/  only bare_window: /'
    if comm -23 "$scratch/$name.so" "$scratch/bare_window.so" | grep -q .; then
        echo "$name: no shared object beyond bare_window's (target): MISSED"
    else
        echo "$name: no shared object beyond bare_window's (target): met"
    fi
done
