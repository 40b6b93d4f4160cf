#!/usr/bin/env bash
# Without any display the program must say so plainly and fail, not abort.
set -u
program=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
status=$?
if [ "$status" -ne 1 ]; then
    echo "expected exit status 1, got $status: $output"
    exit 1
fi
if ! grep -q "no display found" <<<"$output"; then
    echo "expected a message about the missing display, got: $output"
    exit 1
fi
echo "refused as expected: $output"
