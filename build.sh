#!/usr/bin/env bash
# Builds Prismoda Utility on Debian or Ubuntu, installing what is missing.
#   ./build.sh run    build and start the program
#   ./build.sh test   build and run every test
# The builds are the CMake presets of CMakePresets.json: run (build-run), dev (build),
# sanitize (build-sanitize) and fuzz (build-fuzz).
set -euo pipefail

cd "$(dirname "$0")"

BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins qt6-wayland fonts-dejavu-core
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# The preview's sound: the sound server's client, audio file decoding and the FFT.
BUILD_PACKAGES+=(libpulse-dev libsndfile1-dev libkissfft-dev)
# libqt6svg6: the window icon test draws an icon theme's SVG icon, and checks that the program's
# own icon loads no SVG support where it is installed.
TEST_PACKAGES=(clang desktop-file-utils appstream dpkg-dev file shared-mime-info libglib2.0-bin
    libqt6svg6)
# weston: the headless compositor under which the window tests run once more on Wayland.
TEST_PACKAGES+=(weston)
# The Debian package's check runs lintian on it; the manual page's check formats it with man.
TEST_PACKAGES+=(lintian man-db)
# The sound tests' private sound servers, PulseAudio and PipeWire, and the tools that make and
# play their test sounds.
TEST_PACKAGES+=(pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber dbus-daemon sox
    libsox-fmt-all opus-tools)

# The fuzzer's runtime comes with the clang release, in a package named after its major version.
ensure_clang_runtime() {
    local major
    major=$(clang --version | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)
    if [ -z "$major" ]; then
        echo "cannot tell the version of clang from: $(clang --version | head -n 1)" >&2
        return 1
    fi
    scripts/ensure-packages.sh "libclang-rt-$major-dev"
}

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}

# Fuzzes one target of build-fuzz for the given seconds, starting from a copy of its corpus.
fuzz_target() {
    local target=$1 seeds=$2 seconds=$3
    local corpus
    corpus=$(mktemp -d)
    trap 'rm -rf "$corpus"; trap - RETURN' RETURN
    cp "$seeds"/* "$corpus"/
    echo "Fuzzing $target for ${seconds} s"
    "build-fuzz/$target" -max_total_time="$seconds" \
        -artifact_prefix=build-fuzz/ -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
    return "${PIPESTATUS[0]}"
}

# Each target with its seed corpus, both under tests/ (the target in build-fuzz): the palette
# file reader, the colour text parser, the readers of Import, the icon theme index parser and
# the audio decoder.
FUZZ_TARGETS=(
    "tests/palette/fuzz/fuzz_palettefile tests/palette/fuzz/corpus"
    "tests/palette/fuzz/fuzz_colorparse tests/palette/fuzz/color-corpus"
    "tests/formats/fuzz/fuzz_import tests/formats/fuzz/import-corpus"
    "tests/formats/fuzz/fuzz_gpl tests/formats/fuzz/gpl-corpus"
    "tests/formats/fuzz/fuzz_jascpal tests/formats/fuzz/jascpal-corpus"
    "tests/formats/fuzz/fuzz_colorlist tests/formats/fuzz/colorlist-corpus"
    "tests/formats/fuzz/fuzz_riffpal tests/formats/fuzz/riffpal-corpus"
    "tests/formats/fuzz/fuzz_act tests/formats/fuzz/act-corpus"
    "tests/formats/fuzz/fuzz_aco tests/formats/fuzz/aco-corpus"
    "tests/formats/fuzz/fuzz_ase tests/formats/fuzz/ase-corpus"
    "tests/app/fuzz/fuzz_themeindex tests/app/fuzz/themeindex-corpus"
    "tests/audio/fuzz/fuzz_audiodecoder tests/audio/fuzz/audio-corpus"
)

# The targets share the fuzz time, a minute unless FUZZ_SECONDS says otherwise; each gets at
# least a second.
fuzz_all() {
    local seconds=${FUZZ_SECONDS:-60}
    local count=${#FUZZ_TARGETS[@]}
    local share=$((seconds / count)) extra=$((seconds % count))
    local index=0 entry target seeds
    build fuzz
    for entry in "${FUZZ_TARGETS[@]}"; do
        read -r target seeds <<<"$entry"
        local time=$((share + (index < extra ? 1 : 0)))
        fuzz_target "$target" "$seeds" "$((time > 0 ? time : 1))"
        index=$((index + 1))
    done
}

case "${1:-}" in
run)
    scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}"
    build run
    exec build-run/app/prismoda
    ;;
test)
    scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    ensure_clang_runtime
    build dev
    ctest --preset dev
    build sanitize
    echo "Running the suite under AddressSanitizer and UndefinedBehaviorSanitizer"
    ctest --preset sanitize
    fuzz_all
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
