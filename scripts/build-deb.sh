#!/usr/bin/env bash
# Builds the Debian package with the distribution's build flags, hardening included, as the
# Install section of docs/manual.md says; the package goes into the build folder.
#   scripts/build-deb.sh [BUILD_DIR]    BUILD_DIR is build-deb unless given
set -euo pipefail

build_dir=${1:-build-deb}
[[ $build_dir = /* ]] || build_dir=$PWD/$build_dir
# From the source folder, so that the file prefix map of dpkg-buildflags makes its paths relative.
cd "$(dirname "$0")/.."

# Debian's defaults leave out bindnow, which makes the whole relocation table read-only.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS)
CXXFLAGS=$(dpkg-buildflags --get CXXFLAGS)
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CPPFLAGS CXXFLAGS LDFLAGS

cmake --preset deb -B "$build_dir"
cmake --build "$build_dir"
cpack --config "$build_dir/CPackConfig.cmake" -B "$build_dir"
