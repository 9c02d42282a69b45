#!/usr/bin/env bash
# The real program under a private X server: start-up failures, the splash, the end, the identity.
#   startup.sh PROGRAM SAMPLE_BANK CLOSE_WINDOW_TOOL SHOTS_DIR
set -euo pipefail

program=$1
sample_bank=$2
close_window=$3
shots=$4
mkdir -p "$shots"

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL [$case_name]: $*" >&2
    [ ! -f "$work/$case_name/out.log" ] || sed 's/^/  program: /' "$work/$case_name/out.log" >&2
    import -window root "$shots/$case_name-failure.png" 2>/dev/null || true
    kill -0 "$xvfb_pid" 2>/dev/null || sed "s/^/  Xvfb: /" "$work/xvfb.log" >&2
    exit 1
}

# A private X server on a free display.
# -noreset: without it the server resets whenever its last client leaves, and a program
# connecting during that reset fails to open the display.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
# Under the sanitizers: leaks of system libraries are not ours.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# new_case NAME: a program directory of its own and empty identity stores, both redirected.
new_case() {
    case_name=$1
    case_dir="$work/$1"
    mkdir -p "$case_dir/app" "$case_dir/machine" "$case_dir/user"
    cp "$program" "$case_dir/app/duzivir"
    export XDG_CONFIG_DIRS="$case_dir/machine" XDG_CONFIG_HOME="$case_dir/user"
    echo "--- $case_name"
}

start() {
    "$1" >"$case_dir/out.log" 2>&1 &
    app_pid=$!
}

# Visible windows that have a title.
titled_windows() { xdotool search --onlyvisible --name . 2>/dev/null || true; }

# wait_for_window TITLE [WIDTHxHEIGHT]: sets `window` to the id of the visible window.
wait_for_window() {
    local title=$1 size=${2:-} id
    for _ in $(seq 150); do
        for id in $(titled_windows); do
            [ "$(xdotool getwindowname "$id")" = "$title" ] || continue
            if [ -n "$size" ]; then
                eval "$(xdotool getwindowgeometry --shell "$id")"
                [ "${WIDTH}x${HEIGHT}" = "$size" ] || continue
            fi
            window=$id
            return 0
        done
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended without showing '$title' $size"
        sleep 0.1
    done
    fail "no window '$title' $size"
}

expect_only_window() {
    local ids
    ids=$(titled_windows)
    [ "$ids" = "$window" ] || fail "expected one window, found: $(for id in $ids; do xdotool getwindowname "$id"; done)"
}

press() {
    xdotool windowfocus "$window"
    sleep 0.2
    xdotool key "$1"
}

# wait_for_exit STATUS: the program ends within 10 s with that exit status.
wait_for_exit() {
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program is still running"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}

expect_nothing_written() {
    [ -z "$(find "$case_dir/machine" "$case_dir/user" -mindepth 1)" ] ||
        fail "the identity store was touched: $(find "$case_dir/machine" "$case_dir/user" -mindepth 1)"
}

# start_to_main_window HOW: the splash comes up alone, HOW closes it, the main window follows.
start_to_main_window() {
    wait_for_window 'Тест "Ravezedi"' 801x600
    local splash=$window
    expect_only_window
    import -window root "$shots/$case_name-splash.png"
    local shown=$SECONDS
    case $1 in
    enter) press Return ;;
    click) xdotool mousemove --window "$splash" 400 300 click 1 ;;
    timer) ;;
    esac
    wait_for_window 'Тест "Ravezedi"' 792x479
    expect_only_window
    local waited=$((SECONDS - shown))
    case $1 in
    # The splash's own timer runs 5 s: closing well before that means the key or click did it.
    enter | click) [ "$waited" -le 3 ] || fail "the splash stayed ${waited}s after $1" ;;
    timer) [ "$waited" -ge 4 ] || fail "the splash closed after ${waited}s on its own" ;;
    esac
    import -window root "$shots/$case_name-main.png"
}

close_main_window() {
    "$close_window" "$window"
    wait_for_exit 0
}

# Start-up failures: one error window, nothing else, nothing written, the process ends.
error_case() {
    local name=$1 caption=$2 prepare=$3
    new_case "$name"
    eval "$prepare"
    start "$case_dir/app/duzivir"
    wait_for_window "$caption"
    sleep 0.5
    expect_only_window
    import -window root "$shots/$name.png"
    press Return
    wait_for_exit 1
    expect_nothing_written
}

error_case no-bank "Ошибка запуска программы" ":"
error_case bank-is-a-directory "Ошибка запуска программы" 'mkdir "$case_dir/app/Durevozu.rus"'
error_case damaged-bank "Ошибка загрузка базы вопросов." 'printf "not a bank" >"$case_dir/app/Durevozu.rus"'
error_case empty-bank "Ошибка загрузка базы вопросов." ': >"$case_dir/app/Durevozu.rus"'

# Remembered names are read at start and written back only when the main window closes.
new_case remembered-names
cp "$sample_bank" "$case_dir/app/"
mkdir -p "$case_dir/machine/Zadizara"
# Written by hand: QSettings would rewrite it sorted and without the blanks.
printf '[General]\nSecondName = Иванов\nFirstName = Иван\nPatronymic = Иванович\n' \
    >"$case_dir/machine/Zadizara/Duzivir.conf"
cp "$case_dir/machine/Zadizara/Duzivir.conf" "$case_dir/seed.conf"
start "$case_dir/app/duzivir"
start_to_main_window enter
cmp -s "$case_dir/seed.conf" "$case_dir/machine/Zadizara/Duzivir.conf" || fail "the identity was written before the close"
close_main_window
stored=$(cat "$case_dir/machine/Zadizara/Duzivir.conf")
[ "$stored" = "$(printf '[General]\nFirstName=Иван\nPatronymic=Иванович\nSecondName=Иванов')" ] ||
    fail "the names read at start were not written back on close: $stored"
[ -z "$(find "$case_dir/user" -mindepth 1)" ] || fail "the user's store was written too"

# Where the machine's store cannot be written, the user's own store takes the names, silently.
new_case machine-store-unwritable
cp "$sample_bank" "$case_dir/app/"
printf 'a file, not a directory' >"$case_dir/blocked"
export XDG_CONFIG_DIRS="$case_dir/blocked/xdg"
start "$case_dir/app/duzivir"
start_to_main_window click
close_main_window
grep -q '^SecondName=$' "$case_dir/user/Zadizara/Duzivir.conf" || fail "the user's store holds no identity"

# Started through a symbolic link, the program still finds its data beside the real executable;
# left alone, the splash closes by itself.
new_case through-a-link
cp "$sample_bank" "$case_dir/app/"
mkdir "$case_dir/link"
ln -s "$case_dir/app/duzivir" "$case_dir/link/duzivir"
start "$case_dir/link/duzivir"
start_to_main_window timer
close_main_window

echo "all start-up cases passed"
