#!/usr/bin/env bash
# Without a display the program is served over VNC on the loopback address only.
#   vnc.sh SERVE_SCRIPT PROGRAM
# Exit status 77 (skipped) where user namespaces cannot be created.
set -euo pipefail

serve=$1
program=$2
unshare --user --map-root-user --net true 2>/dev/null || { echo "user namespaces are not allowed here"; exit 77; }

work=$(mktemp -d)
server_pid=
cleanup() {
    [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    sed 's/^/  server: /' "$work/out.log" >&2
    exit 1
}

port=
for _ in $(seq 20); do
    candidate=$((20000 + RANDOM % 10000))
    ss -Hltn "sport = :$candidate" | grep -q . || { port=$candidate; break; }
done
[ -n "$port" ] || { echo "no free port"; exit 1; }

mkdir -p "$work/machine" "$work/user"
env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_DIRS="$work/machine" XDG_CONFIG_HOME="$work/user" \
    DUZIVIR_VNC_PORT="$port" "$serve" "$program" >"$work/out.log" 2>&1 &
server_pid=$!

banner=
for _ in $(seq 100); do
    banner=$( (timeout 1 socat -u "TCP:127.0.0.1:$port" - 2>/dev/null || true) | head -c 12)
    [ -z "$banner" ] || break
    kill -0 "$server_pid" 2>/dev/null || fail "the server ended"
    sleep 0.1
done
[[ "$banner" == "RFB 003."* ]] || fail "no VNC greeting on 127.0.0.1:$port: '$banner'"
grep -q "127.0.0.1:$port" "$work/out.log" || fail "how to connect was not printed"

# Only the loopback relay listens here; the program's own server lives in its namespace.
listeners=$(ss -Hltn "( sport = :$port or sport = :5900 )" | awk '{print $4}')
[ "$listeners" = "127.0.0.1:$port" ] || fail "listening sockets: $listeners"

# A process that ended but was not reaped yet counts as gone.
running() { [ -r "/proc/$1/stat" ] && ! grep -q '^[0-9]* ([^)]*) Z' "/proc/$1/stat"; }

children=$(pgrep -P "$server_pid" || true)
[ -n "$children" ] || fail "no relay or program process found"
kill "$server_pid"
wait "$server_pid" || true
server_pid=
sleep 0.3
for pid in $children; do
    ! running "$pid" || fail "$(cat "/proc/$pid/comm" 2>/dev/null) ($pid) outlived the server"
done
! ss -Hltn "sport = :$port" | grep -q . || fail "port $port still open"
echo "served on 127.0.0.1:$port only"
