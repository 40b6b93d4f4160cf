#!/usr/bin/env bash
# Validates an AppStream metainfo file (or, with --tree, an installed file tree) pedantically.
# Fails on any finding except the accepted ones: the mixed-case component id, and the developer
# tag that older validators do not know.
# usage: check_metainfo.sh FILE | check_metainfo.sh --tree DIRECTORY
set -euo pipefail
command=validate
if [ "$1" = --tree ]; then
    command=validate-tree
    shift
fi
target=$1

command -v appstreamcli >/dev/null ||
    { echo "appstreamcli not found (Debian package appstream)" >&2; exit 1; }

status=0
output=$(appstreamcli "$command" --no-net --pedantic --no-color "$target" 2>&1) || status=$?
printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
    echo "FAIL: appstreamcli $command exited with $status" >&2
    exit 1
fi
unexpected=$(printf '%s\n' "$output" | grep -E '^ *[EWIP]: ' |
    grep -v -E -e ': cid-contains-uppercase-letter ' -e ': unknown-tag developer$' || true)
if [ -n "$unexpected" ]; then
    echo "FAIL: unexpected findings:" >&2
    printf '%s\n' "$unexpected" >&2
    exit 1
fi
