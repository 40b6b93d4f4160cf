#!/usr/bin/env bash
# Validates a desktop entry; fails on any finding except the accepted hint for two main
# categories (the program is listed under both on purpose).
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
unexpected=$(printf '%s\n' "$output" | grep -v -e '^$' \
    -e 'hint: value "Graphics;Utility;" for key "Categories" .* more than one main category' || true)
if [ -n "$unexpected" ]; then
    echo "FAIL: unexpected findings:" >&2
    printf '%s\n' "$unexpected" >&2
    exit 1
fi
echo "desktop entry valid"
