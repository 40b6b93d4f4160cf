#!/usr/bin/env bash
# Builds the Debian package with the script the README names, into BUILD_DIR (kept between runs,
# so that a later run builds only what changed), unpacks it, checks its control fields and files,
# runs lintian on it, and starts the unpacked program without a display on the tests' platform,
# QT_QPA_PLATFORM, which ctest sets.
# usage: check_deb.sh BUILD_SCRIPT BUILD_DIR PACKAGING_DIR APP_ID VERSION
set -euo pipefail
build_script=$1 build_dir=$2 packaging_dir=$3 app_id=$4 version=$5
: "${QT_QPA_PLATFORM:?must name the platform plugin for the tests (ctest sets it)}"
here=$(cd "$(dirname "$0")" && pwd)

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
die() { echo "FAIL: $*" >&2; exit 1; }

for tool in dpkg-deb dpkg-buildflags dpkg-parsechangelog dpkg-shlibdeps readelf gzip lintian; do
    command -v "$tool" >/dev/null || die "$tool not found"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# Package
arch=$(dpkg --print-architecture)
deb=$build_dir/prismoda_${version}_${arch}.deb
rm -f "$deb"
if ! bash "$build_script" "$build_dir" >"$scratch/build.log" 2>&1; then
    cat "$scratch/build.log" >&2
    die "$(basename "$build_script") failed"
fi
[ -f "$deb" ] || die "expected $(basename "$deb"), found: $(cd "$build_dir" && ls -- *.deb 2>/dev/null)"
echo "== $(basename "$deb")"
dpkg-deb -f "$deb"

# Control fields
field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
    local actual
    actual=$(field "$1")
    [ "$actual" = "$2" ] || fail "$1 is '$actual', expected '$2'"
}
expect_field Package prismoda
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Section graphics
field Maintainer | grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$' || fail "Maintainer '$(field Maintainer)'"

# Package names in Depends, without versions, one per line
depends=$(field Depends | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/:[a-z0-9]+//; s/^ +//; s/ +$//' |
    grep -v '^$' | sort -u)
for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins \
        fonts-dejavu-core; do
    grep -qx -- "$package" <<<"$depends" || fail "Depends lacks $package"
done
# The window icon is drawn from PNG files; nothing else needs Qt SVG.
grep -qx libqt6svg6 <<<"$depends" && fail "Depends names libqt6svg6, which nothing needs"

# Unpacked files
root=$scratch/root
dpkg -x "$deb" "$root"
echo "== files"
(cd "$root" && find . ! -type d | sort)

bin=$root/usr/bin/prismoda
desktop=$root/usr/share/applications/$app_id.desktop
icon=$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
mime=$root/usr/share/mime/packages/$app_id.xml
[ -f "$bin" ] && [ -x "$bin" ] || die "usr/bin/prismoda missing or not executable"
[ "$(head -c 4 "$bin" | od -An -c | tr -d ' ')" = '177ELF' ] || fail "usr/bin/prismoda is no ELF file"
for file in "$desktop" "$icon" "$metainfo" "$mime" "$root/usr/share/doc/prismoda/copyright"; do
    if [ ! -f "$file" ]; then
        fail "${file#"$root"/} missing"
    elif ! cmp -s "$file" "$packaging_dir/$(basename "$file")"; then
        fail "${file#"$root"/} differs from packaging/$(basename "$file")"
    fi
done
# The manual page, as the package's build made it from packaging/prismoda.1 and the table of
# formats, and the changelog: compressed with gzip -9n, byte for byte, so that no name or time
# of the build is in them.
man_page=$build_dir/packaging/prismoda.1
while read -r installed source; do
    if [ ! -f "$root/$installed" ]; then
        fail "$installed missing"
    elif [ ! -f "$source" ]; then
        fail "$source missing"
    elif ! gzip -9n -c "$source" | cmp -s - "$root/$installed"; then
        fail "$installed is not $source compressed with gzip -9n"
    fi
done <<EOF
usr/share/man/man1/prismoda.1.gz $man_page
usr/share/doc/prismoda/changelog.gz $packaging_dir/changelog
EOF
# The manual page made is its source with every list filled in.
if grep -q '@[A-Z_]*@' "$man_page"; then
    fail "the manual page holds a placeholder: $(grep '@[A-Z_]*@' "$man_page")"
fi
# The manual that the manual page points to, and every picture it shows beside it.
manual=usr/share/doc/prismoda/manual.md
docs_dir=$packaging_dir/../docs
grep -qF "/$manual" "$man_page" || fail "the manual page does not name /$manual"
if ! cmp -s "$root/$manual" "$docs_dir/manual.md"; then
    fail "$manual missing or not docs/manual.md"
else
    pictures=$(grep -oE '\]\([^)#:/]+\.png\)' "$root/$manual" |
        sed -E 's/^\]\((.*)\)$/\1/' | sort -u || true)
    [ -n "$pictures" ] || fail "$manual shows no picture"
    for picture in $pictures; do
        cmp -s "$root/usr/share/doc/prismoda/$picture" "$docs_dir/$picture" ||
            fail "usr/share/doc/prismoda/$picture missing or not docs/$picture"
    done
fi
changelog_version=$(dpkg-parsechangelog -l "$packaging_dir/changelog" -S Version)
[ "$changelog_version" = "$version" ] ||
    fail "newest changelog entry '$changelog_version', package '$version'"
# The PNG renditions of the icon, one per size in the icon theme
renditions=$(cd "$packaging_dir/icons" && ls -d -- *x*)
[ -n "$renditions" ] || fail "no PNG renditions in packaging/icons"
for size in $renditions; do
    cmp -s "$root/usr/share/icons/hicolor/$size/apps/$app_id.png" \
        "$packaging_dir/icons/$size/$app_id.png" ||
        fail "usr/share/icons/hicolor/$size/apps/$app_id.png missing or not packaging/icons/$size's"
done
stray=$(cd "$root" && find . ! -type d ! -path './usr/bin/*' ! -path './usr/share/*')
[ -z "$stray" ] || fail "files outside usr/bin and usr/share: $stray"

# The desktop entry, icon and metainfo refer to each other and to the program
if [ -f "$desktop" ] && [ -f "$metainfo" ]; then
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$root/usr/bin/$exec_name" ] || fail "desktop Exec '$exec_name' is not in usr/bin"
    icon_name=$(sed -n 's/^Icon=//p' "$desktop")
    [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon_name.svg" ] ||
        fail "desktop Icon '$icon_name' has no installed icon"
    component_id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
    [ "$component_id" = "$app_id" ] || fail "metainfo id '$component_id', expected '$app_id'"
    launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
    [ -f "$root/usr/share/applications/$launchable" ] ||
        fail "metainfo launchable '$launchable' is not installed"
    release=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$metainfo" | head -n 1)
    [ "$release" = "$version" ] || fail "newest metainfo release '$release', package '$version'"
    mime_types=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' ')
    [ -n "${mime_types// /}" ] || fail "the desktop entry lists no MIME type"
    if [ -f "$mime" ]; then
        for mime_type in $mime_types; do
            bash "$here/check_mime.sh" "$mime" "$desktop" "$mime_type" "$root/usr/bin" ||
                fail "installed MIME type $mime_type"
        done
    fi
    echo "== installed tree"
    bash "$here/check_metainfo.sh" --tree "$root" || fail "installed tree does not validate"
fi
if [ -f "$icon" ]; then
    grep -q '<svg[^>]* viewBox="[^"]*"' "$icon" && grep -q '</svg>' "$icon" ||
        fail "icon is not a scalable SVG"
fi

# Lintian at its pickiest finds nothing: no error, warning, info or pedantic tag.
echo "== lintian"
lintian_status=0
lintian --info --display-info --pedantic "$deb" >"$scratch/lintian.log" 2>&1 || lintian_status=$?
cat "$scratch/lintian.log"
[ "$lintian_status" -eq 0 ] || fail "lintian exited with $lintian_status"
tags=$(grep -E '^[EWIPX]: ' "$scratch/lintian.log" || true)
[ -z "$tags" ] || fail "lintian tags: $(cut -d' ' -f3 <<<"$tags" | sort -u | xargs)"

# Every library the program links directly comes from a declared dependency
for soname in $(readelf -d "$bin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(ldd "$bin" | awk -v so="$soname" '$1 == so { print $3 }')
    [ -n "$path" ] && [ -f "$path" ] || { fail "$soname does not resolve"; continue; }
    owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "/usr$path" 2>/dev/null ||
        dpkg -S "${path#/usr}" 2>/dev/null || true)
    owner=${owner%%:*}
    [ -n "$owner" ] || { fail "no package owns $path"; continue; }
    grep -qx -- "$owner" <<<"$depends" || fail "$soname comes from $owner, not in Depends"
done

# Start the unpacked program without a screen; still running at the timeout means it started.
mkdir -m 700 "$scratch/home" "$scratch/runtime"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY \
    HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" \
    XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/home/.cache" \
    XDG_RUNTIME_DIR="$scratch/runtime" \
    timeout 3 "$bin" >"$scratch/run.log" 2>&1 || status=$?
echo "== program: status $status (124: still running after 3 s)"
cat "$scratch/run.log"
[ "$status" -eq 124 ] || fail "the program ended on its own with status $status"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package checks passed"
