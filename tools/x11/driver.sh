# Drives a program under a private X server with keys and clicks, as a user would; sourced by the
# end-to-end tests and the screenshot script. Every wait has a deadline; nothing is assumed to have
# happened after a fixed sleep.
#
# The sourcing script sets `work` (a private directory it removes) and calls x11_start first; it may set
# `on_failure` to a function name run before a failure ends the script.

x11_tools_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
xvfb_pid=
app_pid=
window=

x11_stop() {
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    app_pid=
    xvfb_pid=
}

fail() {
    echo "FAIL${case_name:+ [$case_name]}: $*" >&2
    [ -z "${on_failure:-}" ] || "$on_failure" || true
    [ -z "$xvfb_pid" ] || kill -0 "$xvfb_pid" 2>/dev/null || sed "s/^/  Xvfb: /" "$work/xvfb.log" >&2
    exit 1
}

# x11_start: a private X server on a free display, the desktop's usual US and Russian keyboard layouts.
x11_start() {
    # -noreset: without it the server resets whenever its last client leaves, and a program
    # connecting during that reset fails to open the display.
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local _
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$work/display")"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    setxkbmap -layout us,ru || fail "setxkbmap failed"
    # Under the sanitizers: leaks of system libraries are not ours.
    export LSAN_OPTIONS="suppressions=$x11_tools_dir/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

# start PROGRAM LOG: runs the program in the background.
start() {
    "$1" >"$2" 2>&1 &
    app_pid=$!
}

# Visible windows that have a title.
titled_windows() { xdotool search --onlyvisible --name . 2>/dev/null || true; }

# wait_for_window TITLE [WIDTHxHEIGHT]: sets `window` to the id of the visible window.
wait_for_window() {
    local title=$1 size=${2:-} id _
    for _ in $(seq 150); do
        for id in $(titled_windows); do
            [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ] || continue
            if [ -n "$size" ]; then
                eval "$(xdotool getwindowgeometry --shell "$id")"
                [ "${WIDTH}x${HEIGHT}" = "$size" ] || continue
            fi
            window=$id
            return 0
        done
        [ -z "$app_pid" ] || kill -0 "$app_pid" 2>/dev/null || fail "the program ended without showing '$title' $size"
        sleep 0.1
    done
    fail "no window '$title' $size; visible: $(window_titles)"
}

# wait_for_title WINDOW TITLE: the window's title becomes TITLE.
wait_for_title() {
    local _
    for _ in $(seq 150); do
        [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ] && return 0
        sleep 0.1
    done
    fail "the window's title is '$(xdotool getwindowname "$1" 2>/dev/null)', expected '$2'"
}

window_titles() {
    local id
    for id in $(titled_windows); do printf "'%s' " "$(xdotool getwindowname "$id")"; done
}

expect_only_window() {
    [ "$(titled_windows)" = "$window" ] || fail "expected only the window $window, found: $(window_titles)"
}

# Without a window manager nothing moves the focus: the driver gives it as a click would.
focus() {
    xdotool windowfocus --sync "$window"
}

# press KEY...: keys to the current window.
press() {
    focus
    xdotool key --delay 30 "$@"
}

# type_text TEXT: types Cyrillic or Latin text into the focused field of the current window, switching
# the keyboard layout as a user does.
type_text() {
    focus
    xdotool type --delay 30 "$1"
}

# click X Y: a left click at a point of the current window.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# shot FILE: the whole screen as it stands.
shot() {
    import -window root "$1"
}

# wait_for_exit STATUS: the program ends within 15 s with that exit status.
wait_for_exit() {
    local _ status=0
    for _ in $(seq 150); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program is still running; visible: $(window_titles)"
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}
