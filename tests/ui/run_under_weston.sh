#!/usr/bin/env bash
# Runs a test program on Qt's Wayland platform under a headless weston of its own, which is
# started here, in its own runtime folder, and stopped whatever the test does. Fails, saying
# why, when weston is missing or does not start, so that a Wayland run never passes unrun.
#   run_under_weston.sh [--limit SECONDS] PROGRAM [ARGUMENT...]
# With --limit the program is stopped after that many seconds and the test fails.
set -u

limit=0
if [ "${1:-}" = --limit ]; then
    limit=$2
    shift 2
fi

if ! command -v weston >/dev/null 2>&1; then
    echo "weston is not installed: the test cannot run on Wayland" >&2
    exit 1
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/prismoda-wayland.XXXXXX") || exit 1
chmod 0700 "$runtime"
socket=wayland-test
weston_pid=
test_pid=

# Also when CTest's time limit ends the test: the program is stopped first, then weston.
stop_all() {
    local pid
    for pid in $test_pid $weston_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$runtime"
}
trap stop_all EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# --no-config: the machine's weston.ini, if any, must not change the screen or the shell.
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" \
    --idle-time=0 --no-config --width=1280 --height=800 >"$runtime/weston.log" 2>&1 &
weston_pid=$!

# Up to 30 s: a loaded machine is slow to start it.
for _ in $(seq 300); do
    [ -S "$runtime/$socket" ] && break
    if ! kill -0 "$weston_pid" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ] || ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "weston did not start, so the test cannot run on Wayland; its log:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi

# In the background, so that a TERM is handled at once rather than when the program ends.
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    timeout --kill-after=5 "$limit" "$@" &
test_pid=$!
wait "$test_pid"
status=$?
test_pid=
[ "$status" -eq 124 ] && echo "the test ran past its $limit s on Wayland and was stopped" >&2
exit "$status"
