#!/usr/bin/env bash
# Builds Prismoda Utility on Debian or Ubuntu, installing what is missing.
#   ./build.sh run    build and start the program
#   ./build.sh test   build and run every test
set -euo pipefail

cd "$(dirname "$0")"
BUILD_DIR=${BUILD_DIR:-build}

BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins fonts-dejavu-core)
TEST_PACKAGES=(clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file)

ensure_packages() {
    local missing=()
    for package in "$@"; do
        if [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

build() {
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${1:-RelWithDebInfo}" >/dev/null
    cmake --build "$BUILD_DIR"
}

sanitized_tests() {
    cmake -S . -B "$BUILD_DIR-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPRISMODA_SANITIZE=ON \
        >/dev/null
    cmake --build "$BUILD_DIR-sanitize"
    echo "Running the suite under AddressSanitizer and UndefinedBehaviorSanitizer"
    ctest --test-dir "$BUILD_DIR-sanitize" --output-on-failure --label-exclude packaging
}

fuzz_reader() {
    local seconds=${FUZZ_SECONDS:-60}
    cmake -S . -B "$BUILD_DIR-fuzz" -G Ninja -DPRISMODA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$BUILD_DIR-fuzz"
    local corpus
    corpus=$(mktemp -d)
    trap 'rm -rf "$corpus"' RETURN
    cp tests/palette/fuzz/corpus/* "$corpus"/
    echo "Fuzzing the palette file reader for ${seconds} s"
    "$BUILD_DIR-fuzz/tests/palette/fuzz/fuzz_palettefile" -max_total_time="$seconds" \
        -artifact_prefix="$BUILD_DIR-fuzz/" -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
    return "${PIPESTATUS[0]}"
}

case "${1:-}" in
run)
    ensure_packages "${BUILD_PACKAGES[@]}"
    build
    exec "$BUILD_DIR/app/prismoda"
    ;;
test)
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build Debug
    ctest --test-dir "$BUILD_DIR" --output-on-failure
    sanitized_tests
    fuzz_reader
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
