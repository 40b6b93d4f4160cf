#!/usr/bin/env bash
# Peak memory while playing an hour-long file against a three-minute one, both Ogg Vorbis made
# here by sox: the maximum resident set size (/usr/bin/time -v) of playback_memory playing each
# for some seconds, with no sound server (played silently) and on a private PulseAudio. The
# target: the hour within 2 MiB of the three minutes.
#   benchmarks/memory_playback.sh [build folder] [seconds]   default build-bench, 5
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
seconds=${2:-5}
program=$build/benchmarks/playback_memory
[ -x "$program" ] || { echo "no $program: build it with cmake --build --preset bench" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo "making the files"
sox -n -r 48000 -c 2 "$scratch/three-minutes.ogg" synth 180 sine 440 vol 0.5
sox -n -r 48000 -c 2 "$scratch/one-hour.ogg" synth 3600 sine 440 vol 0.5
ls -l "$scratch"/*.ogg | awk '{ printf "  %s %s bytes\n", $NF, $5 }'

# Peak resident memory in KiB of playback_memory playing a file, run after the command given
# (nothing, or the private server's script).
peak() {
    local file=$1
    shift
    "$@" /usr/bin/time -v -o "$scratch/time" "$program" "$scratch/$file.ogg" "$seconds" \
        >"$scratch/out" 2>"$scratch/log" || { cat "$scratch/log" >&2; return 1; }
    sed 's/^/    /' "$scratch/out" >&2
    sed -n 's/.*Maximum resident set size (kbytes): //p' "$scratch/time"
}

silent_runtime=$scratch/runtime
mkdir -m 700 "$silent_runtime"
declare -A peaks
for file in three-minutes one-hour; do
    peaks[silent-$file]=$(peak "$file" env -u PULSE_SERVER XDG_RUNTIME_DIR="$silent_runtime" HOME="$scratch")
    peaks[server-$file]=$(peak "$file" "$root/tests/audio/run_with_sound_server.sh" pulseaudio)
done
echo "peak resident memory (KiB) over $seconds s of playing"
for mode in silent server; do
    short=${peaks[$mode-three-minutes]}
    long=${peaks[$mode-one-hour]}
    awk -v m="$mode" -v s="$short" -v l="$long" 'BEGIN {
        extra = (l - s) / 1024
        printf "%-7s three minutes %7d, one hour %7d: %+.2f MiB (target within 2): %s\n", m, s, l, extra,
            (extra <= 2 && extra >= -2) ? "met" : "MISSED" }'
done
