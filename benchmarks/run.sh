#!/usr/bin/env bash
# Builds the benchmarks in Release (the bench preset, in build-bench) and runs them all,
# printing medians.
#   benchmarks/run.sh              everything
#   REPETITIONS=10 RUNS=50 benchmarks/run.sh
# Inputs and results go to build-bench and to a temporary folder, which also serves as HOME, so
# no settings of the user are touched.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-bench
repetitions=${REPETITIONS:-5}
runs=${RUNS:-30}

# libqt6svg6: with Qt SVG installed, as on most desktops, the start-up benchmark shows whether
# the program loads it.
# The sound servers, pacat and sox: the sound sources' latency and memory, on private servers.
"$root/scripts/ensure-packages.sh" cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libqt6svg6 \
    fonts-dejavu-core libbenchmark-dev valgrind xvfb xauth jq time \
    libpulse-dev libsndfile1-dev libkissfft-dev pulseaudio pulseaudio-utils pipewire pipewire-pulse \
    wireplumber dbus-daemon sox libsox-fmt-all

(cd "$root" && cmake --preset bench >/dev/null && cmake --build --preset bench)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
export TMPDIR=$scratch
results=$build/benchmark-results
mkdir -p "$results"
benchmark_flags=(--benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true
    --benchmark_report_aggregates_only=true)

echo
echo "== Reader throughput (medians of $repetitions repetitions)"
"$build/benchmarks/bench_reader" "${benchmark_flags[@]}" \
    --benchmark_out="$results/reader.json" --benchmark_out_format=json
echo
printf '%-52s %12s %12s %7s\n' "reader / plain read" "reader GiB/s" "plain GiB/s" "ratio"
jq -r '
    ([.benchmarks[] | select(.aggregate_name == "median") | {(.run_name): .bytes_per_second}]
     | add) as $m
    | [["BM_ReadPaletteFile/", "BM_PlainStreamCopy/"],
       ["BM_ReadPaletteColorsQBuffer/", "BM_PlainQBufferRead/"],
       ["BM_ReadPaletteColorsQFile/", "BM_PlainQFileRead/"]][] as [$reader, $plain]
    | $m | keys[] | select(startswith($reader)) as $name
    | ($plain + ($name | ltrimstr($reader))) as $other
    | [$name, $m[$name] / 1073741824, $m[$other] / 1073741824, $m[$name] / $m[$other]]
    | @tsv' "$results/reader.json" |
    while IFS=$'\t' read -r name reader plain ratio; do
        printf '%-52s %12.2f %12.2f %7.2f\n' "$name" "$reader" "$plain" "$ratio"
    done

echo
echo "== Put to repaint, offscreen (medians of $repetitions repetitions)"
QT_QPA_PLATFORM=offscreen "$build/benchmarks/bench_put" "${benchmark_flags[@]}" \
    --benchmark_out="$results/put.json" --benchmark_out_format=json

echo
echo "== Finding the suggested colour for a colour hard to see (medians of $repetitions repetitions)"
"$build/benchmarks/bench_suggest" "${benchmark_flags[@]}"

echo
echo "== The first Open's settings read, with a settings file of normal size and of 1 GiB (medians of $repetitions repetitions)"
"$build/benchmarks/bench_settings" "${benchmark_flags[@]}"

echo
echo "== The analyser of real sound, one frame at 44.1, 48 and 384 kHz (medians of $repetitions repetitions)"
"$build/benchmarks/bench_analyser" "${benchmark_flags[@]}"

echo
echo "== A tone written to the default output to its column rising in the system sound, 20 tones"
for server in pulseaudio pipewire; do
    printf '%-11s ' "$server"
    "$root/tests/audio/run_with_sound_server.sh" "$server" "$build/benchmarks/sound_latency" 20
done

echo
echo "== Peak memory playing an hour-long file against a three-minute one"
"$root/benchmarks/memory_playback.sh" "$build"

echo
echo "== Start-up to the first frame painted, against a bare Qt window of as many widgets"
# The program's own start-up code in a twin that quits after its first frame. Instructions
# counted by callgrind do not depend on the load of the machine; times and CPU do.
"$root/benchmarks/count_startup.sh" "$build"
QT_QPA_PLATFORM=offscreen "$root/benchmarks/count_startup.sh" "$build"
echo
echo "-- time and CPU to the first paint, peak memory (wait4 rusage) and shared objects, $runs rounds"
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/benchmarks/bench_startup" "$runs"
echo "-- the same, offscreen"
QT_QPA_PLATFORM=offscreen "$build/benchmarks/bench_startup" "$runs"
echo "-- peak memory and shared objects over the whole run, the window icon included"
"$root/benchmarks/memory_startup.sh" "$build"
QT_QPA_PLATFORM=offscreen "$root/benchmarks/memory_startup.sh" "$build"

echo "== Preview window: CPU while animating at 30 frames a second, and while hidden"
echo "-- offscreen"
QT_QPA_PLATFORM=offscreen "$build/benchmarks/bench_preview" 10
echo "-- X11 (xcb) under Xvfb"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" "$build/benchmarks/bench_preview" 10

echo
echo "== Reading a 2 GiB file that is no palette under Xvfb: the longest gap between 1 ms ticks"
echo "   (idle: the same window doing nothing for 1.5 s)"
for mode in idle open drop start; do
    for _ in 1 2 3; do
        xvfb-run -a -s "-screen 0 1280x1024x24" "$build/benchmarks/bench_bigfile" "$mode"
    done
done
