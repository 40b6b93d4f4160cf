#!/usr/bin/env bash
# Checks the manual page: groff formats it without a warning, as lintian has it checked, its
# options are those that the program's --help lists, each with the same value name, and its
# title names the version that --version prints.
# usage: check_man_page.sh MAN_PAGE PROGRAM
set -euo pipefail
page=$1 program=$2

command -v man >/dev/null || { echo "man not found (Debian package man-db)" >&2; exit 1; }

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The same call as lintian's groff check.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || fail "man failed on $page"
[ -z "$warnings" ] || fail "groff warns: $warnings"

# One line per option entry: its names and then its value name, as in "--export FORMAT".
# --help writes "  -h, --help  text" and "  --export <FORMAT>  text" under "Options:".
help_options=$("$program" --help | sed -n '/^Options:/,/^$/p' |
    sed -n -E 's/^  (-[a-zA-Z], )?(--[a-z][a-z-]*)( <([^>]+)>)?( .*)?$/\1\2 \4/p' |
    sed -E 's/, / /; s/ +$//' | sort)
# The manual's entries, formatted wide so that none wraps: "       --export FORMAT OUT" at the
# first indent of the OPTIONS section, whose first value name is the one --help gives.
man_options=$(MANWIDTH=1000 man --nh --nj -l "$page" 2>/dev/null |
    sed -n '/^OPTIONS$/,/^[A-Z]/p' | sed -n -E 's/^       (-.*)$/\1/p' |
    sed -E 's/, / /; s/^((-[^ ]+ )*-[^ ]+)( ([^ ]+))?.*$/\1 \4/; s/ +$//' | sort)
if [ -z "$help_options" ]; then
    fail "found no option in the output of --help"
elif [ "$help_options" != "$man_options" ]; then
    fail "the options of --help (<) and of the manual page (>) differ:
$(diff <(echo "$help_options") <(echo "$man_options") | grep '^[<>]')"
fi

version=$("$program" --version)
title_version=$(sed -n -E 's/^\.TH +[^ ]+ +[0-9] +"[^"]*" +"([^"]*)".*$/\1/p' "$page")
[ "$title_version" = "$version" ] ||
    fail "the manual page is of '$title_version', the program says '$version'"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "manual page matches --help:"
sed 's/^/  /' <<<"$help_options"
