#!/usr/bin/env bash
# Installs the MIME package file and the desktop entry into a scratch data folder, builds the
# MIME database there and checks what a file manager's library (GIO) makes of it: files named
# prismoda.txt have the type, a text file and the program offers itself for it.
# GIO offers only programs it finds on the PATH: PROGRAM_DIR holds the built program.
# usage: check_mime.sh MIME_XML DESKTOP_FILE TYPE PROGRAM_DIR
set -euo pipefail
mime_xml=$1 desktop=$2 type=$3 program_dir=$4

for tool in update-mime-database update-desktop-database gio; do
    command -v "$tool" >/dev/null || {
        echo "$tool not found (Debian packages shared-mime-info, desktop-file-utils," \
            "libglib2.0-bin)" >&2
        exit 1
    }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
share=$scratch/share
mkdir -p "$share/mime/packages" "$share/applications" "$scratch/home" "$scratch/files"
cp "$mime_xml" "$share/mime/packages/"
cp "$desktop" "$share/applications/"
export HOME=$scratch/home XDG_DATA_HOME=$scratch/home/.local/share
export PATH=$program_dir:$PATH
export XDG_DATA_DIRS=$share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# It reports a broken package file on stderr but still exits with 0.
messages=$(update-mime-database "$share/mime" 2>&1) || fail "update-mime-database failed"
[ -z "$messages" ] || fail "update-mime-database: $messages"
# What the package manager runs on install for the programs' MIME types.
messages=$(update-desktop-database "$share/applications" 2>&1) ||
    fail "update-desktop-database failed"
[ -z "$messages" ] || fail "update-desktop-database: $messages"
grep -qx "$type" "$share/mime/types" || fail "$type is not among the types"
grep -qx "$type text/plain" "$share/mime/subclasses" || fail "$type is no kind of text/plain"

for name in prismoda.txt other.txt old-prismoda.txt; do
    printf '0,0,0\t// 0\r\n' >"$scratch/files/$name"
done
type_of() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
while read -r name expected; do
    actual=$(type_of "$scratch/files/$name")
    [ "$actual" = "$expected" ] || fail "$name has type '$actual', expected '$expected'"
done <<EOF
prismoda.txt $type
other.txt text/plain
old-prismoda.txt text/plain
EOF

applications=$(gio mime "$type")
printf '%s\n' "$applications"
grep -q "^	$(basename "$desktop")\$" <<<"$applications" ||
    fail "$(basename "$desktop") is not offered for $type"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "MIME type valid"
