#!/usr/bin/env bash
# Validates a desktop entry; fails on any finding, hints included.
# usage: check_desktop_entry.sh FILE
set -euo pipefail
file=$1

command -v desktop-file-validate >/dev/null ||
    { echo "desktop-file-validate not found (Debian package desktop-file-utils)" >&2; exit 1; }

status=0
output=$(desktop-file-validate "$file" 2>&1) || status=$?
[ -n "$output" ] && printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
    echo "FAIL: desktop-file-validate exited with $status" >&2
    exit 1
fi
if [ -n "$output" ]; then
    echo "FAIL: desktop-file-validate has findings" >&2
    exit 1
fi
echo "desktop entry valid"
