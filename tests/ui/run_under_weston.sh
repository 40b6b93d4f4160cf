#!/usr/bin/env bash
# Runs a test program on Qt's Wayland platform under a headless weston of its own, which is
# started here, in its own runtime folder, and stopped whatever the test does. Fails, saying
# why, when weston is missing or does not start, so that a Wayland run never passes unrun.
#   run_under_weston.sh PROGRAM [ARGUMENT...]
set -u

if ! command -v weston >/dev/null 2>&1; then
    echo "weston is not installed: the test cannot run on Wayland" >&2
    exit 1
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/prismoda-wayland.XXXXXX") || exit 1
chmod 0700 "$runtime"
socket=wayland-test
weston_pid=

stop_weston() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null
        wait "$weston_pid" 2>/dev/null
    fi
    rm -rf "$runtime"
}
trap stop_weston EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# --no-config: the machine's weston.ini, if any, must not change the screen or the shell.
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" \
    --idle-time=0 --no-config --width=1280 --height=800 >"$runtime/weston.log" 2>&1 &
weston_pid=$!

for _ in $(seq 100); do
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

env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    "$@"
