#!/usr/bin/env bash
# The result report printed from the real program's result window, on a private print server, by a
# headless office the program starts and ends. Run by e2e-print-server, which sets CUPS_SERVER and
# E2E_PRINTED. Then, with the office hidden, the print button's message instead.
#   print.sh PROGRAM CLOSE_WINDOW_TOOL SHOTS_DIR OFFICE_PROGRAM_DIR
set -euo pipefail

program=$1
close_window=$2
shots=$3
office_dir=$4
printed=${E2E_PRINTED:?run by e2e-print-server}

# shellcheck source=../../tools/x11/pass-steps.sh
source "$(dirname "$0")/../../tools/x11/pass-steps.sh"
begin_session
# The office runtime's frames are found by the slow unwinder only (see tools/x11/lsan.supp); its thread-local
# blocks, made at run time, are not scanned: the leak checker takes wrong bounds for them at times.
export LSAN_OPTIONS="$LSAN_OPTIONS:fast_unwind_on_malloc=0:intercept_tls_get_addr=0"

# wait_until DESCRIPTION COMMAND...: the command succeeds within 90 s (a cold office under the sanitizers).
wait_until() {
    local what=$1 _
    shift
    for _ in $(seq 900); do
        "$@" && return 0
        sleep 0.1
    done
    fail "no $what"
}
printed_at_least() { [ "$(find "$printed" -type f | wc -l)" -ge "$1" ]; }
queue_empty() { [ -z "$(lpstat -o 2>/dev/null)" ]; }

# The office the program started: the process group under the program's guard, and the directory it runs
# in (its profile's parent).
office_group() {
    local guard
    guard=$(pgrep -P "$app_pid" -x duzivir-guard) && pgrep -P "$guard" | head -n 1
}
run_dir_of() { ps -o args= -p "$1" | sed -n 's|.*-env:UserInstallation=file://\([^ ]*\)/profile.*|\1|p'; }
group_gone() { ! pgrep -g "$1" >/dev/null; }
office_ended() { group_gone "$1" && [ ! -e "$2" ]; }

# The program runs from its build directory, beside its bank, template and office code; the stores are the
# test's own.
new_case print
export HOME="$case_dir/home"
start_program "$program"
start_to_identification enter
identify Сидорова Анна Павловна
answer_all 32

click 226 437 # Print
wait_until "printed report" printed_at_least 1
wait_until "empty print queue" queue_empty
report=$(pdftotext -layout "$(find "$printed" -type f | head -n 1)" -)
for expected in Сидорова Анна Павловна 32; do
    grep -q "$expected" <<<"$report" || fail "the report lacks '$expected': $report"
done
office=$(office_group) || fail "no office runs under the program's guard"
run_dir=$(run_dir_of "$office")
[ -d "$run_dir" ] || fail "no directory of the office's: '$run_dir'"
[ "$(stat -c '%a %u' "$run_dir")" = "700 $(id -u)" ] || fail "the office's directory is not private"

# A second print: a second document, while the office keeps running.
click 226 437
wait_until "second printed report" printed_at_least 2
wait_until "empty print queue" queue_empty
[ "$(office_group)" = "$office" ] || fail "the office was not reused"

close_result
choose_exit
# The office the program started ends with it, and its directory goes.
wait_until "end of the office" office_ended "$office" "$run_dir"

# Killed, the program takes its office with it within a few seconds.
new_case killed
start_program "$program"
start_to_identification enter
identify Сидорова Анна Павловна
answer_all 32
click 226 437
wait_until "printed report" printed_at_least 3
office=$(office_group) || fail "no office runs under the program's guard"
run_dir=$(run_dir_of "$office")
kill -KILL "$app_pid"
for _ in $(seq 50); do
    office_ended "$office" "$run_dir" && break
    sleep 0.1
done
office_ended "$office" "$run_dir" || fail "the office or its directory outlived the killed program by 5 s"
app_pid=
wait_until "empty print queue" queue_empty

# Where the office is missing, the program runs a pass and the print button tells so: one error window,
# after which the result window goes on.
without_office="$(dirname "$0")/../support/without-office.sh"
if bash "$without_office" "$office_dir" true; then
    new_case without-office
    printf '#!/usr/bin/env bash\nexec bash %q %q %q\n' "$without_office" "$office_dir" "$program" \
        >"$case_dir/without-office"
    chmod +x "$case_dir/without-office"
    start_program "$case_dir/without-office"
    start_to_identification enter
    press Return
    wait_for_title "$main_window" 'Тест "Ravezedi" - []'
    "$close_window" "$main_window"
    wait_for_window 'Выход из программы'
    press Return
    wait_for_window 'Результат тестирования' 448x465
    click 226 437 # Print
    wait_for_window 'Ошибка формирования отчета.'
    shot "$shots/without-office-message.png"
    press Return
    ! pgrep -P "$app_pid" -x duzivir-guard >/dev/null || fail "an office was started"
    close_result
    choose_exit
else
    echo "skipped: no mount namespace to hide the office in"
fi

echo "the report was printed twice; the office ends with the program, killed or not; without the office the print button says so"
