# Steps of a pass as a candidate takes them, for the end-to-end tests and the screenshots. The sourcing
# script sets `program` (the built program), `shots` (where pictures go) and `close_window` (the
# x11-close-window tool), then calls begin_session.

# shellcheck source=driver.sh
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh"

# begin_session: a private directory and X server, both gone when the script ends.
begin_session() {
    mkdir -p "$shots"
    work=$(mktemp -d)
    trap 'x11_stop; rm -rf "$work"' EXIT
    x11_start
}

# new_case NAME: a program directory of its own and empty identity stores, both redirected.
new_case() {
    case_name=$1
    case_dir="$work/$1"
    mkdir -p "$case_dir/app" "$case_dir/machine" "$case_dir/user"
    cp "$program" "$case_dir/app/duzivir"
    export XDG_CONFIG_DIRS="$case_dir/machine" XDG_CONFIG_HOME="$case_dir/user"
    echo "--- $case_name"
}

show_failure() {
    [ ! -f "$case_dir/out.log" ] || sed 's/^/  program: /' "$case_dir/out.log" >&2
    echo "  visible: $(window_titles)" >&2
    shot "$shots/$case_name-failure.png"
}
on_failure=show_failure

start_program() { start "$1" "$case_dir/out.log"; }

expect_nothing_written() {
    [ -z "$(find "$case_dir/machine" "$case_dir/user" -mindepth 1)" ] ||
        fail "the identity store was touched: $(find "$case_dir/machine" "$case_dir/user" -mindepth 1)"
}

# start_to_identification HOW: the splash comes up alone and HOW closes it; the main window follows with
# the identification dialog over it. Sets `main_window`; `window` is the dialog.
start_to_identification() {
    wait_for_window 'Тест "Ravezedi"' 801x600
    local splash=$window
    expect_only_window
    local shown=$SECONDS
    case $1 in
    enter) press Return ;;
    click) xdotool mousemove --window "$splash" 400 300 click 1 ;;
    timer) ;;
    esac
    wait_for_window 'Тест "Ravezedi"' 792x479
    main_window=$window
    local waited=$((SECONDS - shown))
    case $1 in
    # The splash's own timer runs 5 s: closing well before that means the key or click did it.
    enter | click) [ "$waited" -le 3 ] || fail "the splash stayed ${waited}s after $1" ;;
    timer) [ "$waited" -ge 4 ] || fail "the splash closed after ${waited}s on its own" ;;
    esac
    wait_for_window 'Пользователь' 201x120
}

# close_result: the result window's OK button (it takes no keys) closes it.
close_result() {
    wait_for_window 'Результат тестирования' 448x465
    click 148 437
}

# type_names SURNAME FIRST_NAME PATRONYMIC: types the names into the identification dialog's three fields.
type_names() {
    type_text "$1"
    press Tab
    type_text "$2"
    press Tab
    type_text "$3"
}

# accept_names SURNAME FIRST_NAME PATRONYMIC: Enter accepts the dialog; the main window's title then names
# the candidate, and the main window becomes the current one.
accept_names() {
    press Return
    wait_for_title "$main_window" "Тест \"Ravezedi\" - [$1 $2 $3]"
    window=$main_window
}

# identify SURNAME FIRST_NAME PATRONYMIC: both of the above.
identify() {
    type_names "$@"
    accept_names "$@"
}

# answer_all COUNT: answers COUNT questions by their number keys, Enter moving on; the result window
# comes only after the last one.
answer_all() {
    local question
    for ((question = 1; question < $1; question++)); do
        press $((question % 5 + 1)) Return
    done
    press 3
    xdotool search --onlyvisible --name 'Результат тестирования' >/dev/null &&
        fail "the result came before the last question"
    press Return
    wait_for_window 'Результат тестирования' 448x465
}

# choose_exit: the exit choice comes up with a new pass checked; the candidate picks the exit.
choose_exit() {
    wait_for_window 'Тест' 179x174
    click 60 107 # "Выйти из программы"
    click 89 152 # OK
    wait_for_exit 0
}

# break_off_and_exit: during a pass, the main window's close asks first; Yes ends the pass, the result
# is shown and closed, and the candidate chooses the exit.
break_off_and_exit() {
    "$close_window" "$main_window"
    wait_for_window 'Выход из программы'
    press Return
    close_result
    choose_exit
}
