#!/usr/bin/env bash
# Serves a Qt program over VNC on the loopback address only, for machines without a display.
#   serve-over-vnc.sh PROGRAM [ARGS...]      (port: DUZIVIR_VNC_PORT, default 5900)
# Qt's vnc platform listens on every interface, so the program runs in a private network
# namespace of its own; a relay through a Unix socket brings its server to 127.0.0.1 here.
set -euo pipefail

port=${DUZIVIR_VNC_PORT:-5900}
size=${DUZIVIR_VNC_SIZE:-1024x768}
(($#)) || { echo "usage: $0 PROGRAM [ARGS...]" >&2; exit 2; }
for tool in socat unshare ip; do
    command -v "$tool" >/dev/null || { echo "$0: '$tool' is missing (packages socat, util-linux, iproute2)" >&2; exit 1; }
done

dir=$(mktemp -d)
pids=()
cleanup() {
    local pid
    [ ! -f "$dir/inner.pid" ] || pids+=("$(cat "$dir/inner.pid")")
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

socat "TCP-LISTEN:$port,bind=127.0.0.1,reuseaddr,fork" "UNIX-CONNECT:$dir/vnc.sock" 2>"$dir/relay.log" &
pids+=($!)
sleep 0.2
if ! kill -0 "${pids[0]}" 2>/dev/null; then
    echo "$0: cannot listen on 127.0.0.1:$port: $(cat "$dir/relay.log")" >&2
    exit 1
fi

cat <<INFO
No display: the program is served over VNC on 127.0.0.1:$port only.
Connect a VNC viewer to 127.0.0.1:$port, e.g.  vncviewer 127.0.0.1::$port
From another machine, tunnel it first:         ssh -L $port:127.0.0.1:$port $(hostname)
INFO

# Inside: loopback up, a relay from the socket to port 5900, then the program serving there.
unshare --user --map-root-user --net sh -c '
    ip link set lo up || exit 1
    socat "UNIX-LISTEN:$1/vnc.sock,fork" TCP:127.0.0.1:5900 &
    echo $! >"$1/inner.pid"
    shift
    QT_QPA_PLATFORM="vnc:size='"$size"':port=5900" exec "$@"' sh "$dir" "$@" &
pids+=($!)
status=0
wait "${pids[1]}" || status=$?
if [ ! -f "$dir/inner.pid" ]; then
    echo "$0: cannot start the program in a private network namespace (are user namespaces allowed here?)" >&2
fi
exit "$status"
