#!/usr/bin/env bash
# Runs a test program against a private sound server with a null sink, named test, as the
# default output: PulseAudio, or PipeWire with its PulseAudio server. The server is started
# here in a runtime folder of its own, which is also HOME, and stopped whatever the test does.
# Fails, saying why, when the server is missing or does not start, so that a sound test never
# passes unrun. The program finds the server's process IDs in
# PRISMODA_TEST_SOUND_SERVER_PIDS, to kill it on purpose.
#   run_with_sound_server.sh [--limit SECONDS] pulseaudio|pipewire PROGRAM [ARGUMENT...]
# With --limit the program is stopped after that many seconds and the test fails.
set -u

limit=0
if [ "${1:-}" = --limit ]; then
    limit=$2
    shift 2
fi
server=${1:-}
shift || true
if [ "$server" != pulseaudio ] && [ "$server" != pipewire ] || [ $# -eq 0 ]; then
    echo "usage: run_with_sound_server.sh [--limit SECONDS] pulseaudio|pipewire PROGRAM [ARGUMENT...]" >&2
    exit 2
fi

if [ "$server" = pulseaudio ]; then
    needed="pulseaudio pactl"
else
    needed="pipewire wireplumber pipewire-pulse dbus-daemon pactl"
fi
for program in $needed; do
    if ! command -v "$program" >/dev/null 2>&1; then
        echo "$program is not installed: the test cannot run on $server" >&2
        exit 1
    fi
done

runtime=$(mktemp -d "${TMPDIR:-/tmp}/prismoda-sound.XXXXXX") || exit 1
chmod 0700 "$runtime"
server_pids=
test_pid=

# Also when CTest's time limit ends the test: the program is stopped first, then the servers,
# the last started first.
stop_all() {
    local pid pids=
    for pid in $server_pids; do
        pids="$pid $pids"
    done
    for pid in $test_pid $pids; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$runtime"
}
trap stop_all EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# Nothing of the user's desktop: no other server, bus, configuration or cookie.
unset PULSE_SERVER PULSE_SINK PULSE_SOURCE PULSE_COOKIE PULSE_CLIENTCONFIG DBUS_SESSION_BUS_ADDRESS
unset PIPEWIRE_REMOTE PIPEWIRE_RUNTIME_DIR
export XDG_RUNTIME_DIR=$runtime HOME=$runtime XDG_CONFIG_HOME=$runtime/config
export XDG_STATE_HOME=$runtime/state XDG_DATA_HOME=$runtime/data XDG_CACHE_HOME=$runtime/cache
mkdir -p "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

fail_with_logs() {
    local log
    echo "$1; the server's log:" >&2
    for log in "$runtime"/*.log; do
        [ -f "$log" ] || continue
        echo "--- $(basename "$log")" >&2
        tail -n 40 "$log" >&2
    done
    exit 1
}

alive() {
    local pid
    for pid in $server_pids; do
        kill -0 "$pid" 2>/dev/null || return 1
    done
}

# Up to 30 s: a loaded machine is slow to start a server.
wait_for() {
    for _ in $(seq 300); do
        "$@" >/dev/null 2>&1 && return 0
        alive || return 1
        sleep 0.1
    done
    return 1
}

sink_listed() {
    pactl list short sinks | grep -q "^[0-9]*[[:space:]]test[[:space:]]"
}

if [ "$server" = pulseaudio ]; then
    # -n: no default.pa, so no module of the machine's configuration is loaded. norewinds: a
    # monitor cannot be rewound, so a sink that rewinds for a stream starting would show that
    # stream's first moments in the monitor later than they play.
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --log-target=stderr \
        --load="module-null-sink sink_name=test rate=48000 norewinds=1" \
        --load=module-native-protocol-unix >"$runtime/pulseaudio.log" 2>&1 &
    server_pids=$!
else
    mkdir -p "$XDG_CONFIG_HOME/pipewire/pipewire.conf.d"
    cat >"$XDG_CONFIG_HOME/pipewire/pipewire.conf.d/test-sink.conf" <<'END'
context.objects = [
    { factory = adapter
      args = {
          factory.name = support.null-audio-sink
          node.name = test
          node.description = "Test output"
          media.class = Audio/Sink
          audio.position = [ FL FR ]
          audio.rate = 48000
          monitor.channel-volumes = true
      }
    }
]
END
    dbus-daemon --session --nofork --nopidfile \
        --address="unix:path=$runtime/bus" >"$runtime/dbus.log" 2>&1 &
    server_pids=$!
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$runtime/bus
    wait_for test -S "$runtime/bus" || fail_with_logs "dbus-daemon did not start, so the test cannot run on PipeWire"
    pipewire >"$runtime/pipewire.log" 2>&1 &
    server_pids="$server_pids $!"
    wait_for test -S "$runtime/pipewire-0" || fail_with_logs "pipewire did not start"
    wireplumber >"$runtime/wireplumber.log" 2>&1 &
    server_pids="$server_pids $!"
    # Made here: pactl, waiting for the server, makes it too, and pipewire-pulse gives up when
    # the folder appears between its look and its own making of it.
    mkdir -m 0700 "$runtime/pulse"
    pipewire-pulse >"$runtime/pipewire-pulse.log" 2>&1 &
    server_pids="$server_pids $!"
fi

wait_for pactl info || fail_with_logs "$server did not answer pactl info in time, so the test cannot run"
wait_for sink_listed || fail_with_logs "$server did not list the sink test in time"
if ! pactl info | grep -q "^Default Sink: test$"; then
    pactl set-default-sink test >/dev/null 2>&1
    wait_for sh -c 'pactl info | grep -q "^Default Sink: test$"' ||
        fail_with_logs "$server did not take the sink test as its default output"
fi
export PRISMODA_TEST_SOUND_SERVER_PIDS=$server_pids

# In the background, so that a TERM is handled at once rather than when the program ends.
timeout --kill-after=5 "$limit" "$@" &
test_pid=$!
# Quiet: the servers a test kills on purpose would be reported here.
wait "$test_pid" 2>/dev/null
status=$?
test_pid=
[ "$status" -eq 124 ] && echo "the test ran past its $limit s on $server and was stopped" >&2
exit "$status"
