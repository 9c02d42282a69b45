#!/usr/bin/env bash
# Screenshots of every window of a pass, taken from the real program under a private X server.
#   tools/screenshots/take.sh [BIN_DIR [OUT_DIR]]
# BIN_DIR holds the built program and its sample bank (default build/bin); OUT_DIR receives the pictures
# (default docs/screenshots). Needs Xvfb, xdotool, setxkbmap and ImageMagick's import. Run under the tests'
# print server (build/tests/e2e-print-server tools/screenshots/take.sh ...), it also prints the result
# report and keeps its first page (needs pdftoppm).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
mkdir -p "${2:-$root/docs/screenshots}"
out=$(cd "${2:-$root/docs/screenshots}" && pwd)
program=$bin/duzivir
close_window=$bin/x11-close-window
shots=$out
for file in "$program" "$bin/Durevozu.rus" "$close_window"; do
    [ -e "$file" ] || { echo "take.sh: $file is missing: build the program first" >&2; exit 1; }
done

# shellcheck source=../x11/pass-steps.sh
source "$root/tools/x11/pass-steps.sh"
begin_session

# window_shot NAME: the current window alone, once it has painted.
window_shot() {
    sleep 0.5
    import -window "$window" "$out/$1.png"
    echo "$out/$1.png"
}

new_case screenshots
# The program finds its bank, report template and office module beside itself.
cp "$bin/Durevozu.rus" "$bin/Result.dot" "$bin/duzivir-office.so" "$case_dir/app/"
start_program "$case_dir/app/duzivir"
wait_for_window 'Тест "Ravezedi"' 801x600
window_shot splash
start_to_identification enter
type_names Петров Пётр Петрович
window_shot identification
accept_names Петров Пётр Петрович
press 2
xdotool mousemove --window "$window" 132 272 # over the third answer
window_shot main
press ctrl+F1
wait_for_window 'О программе'
window_shot about
press Escape
window=$main_window
click 396 450 # Break
wait_for_window 'Уточнение'
window_shot break-question
press Return
wait_for_window 'Результат тестирования' 448x465
window_shot result
if [ -n "${E2E_PRINTED:-}" ]; then
    click 226 437 # Print
    for _ in $(seq 600); do
        [ -n "$(find "$E2E_PRINTED" -type f)" ] && [ -z "$(lpstat -o 2>/dev/null)" ] && break
        sleep 0.1
    done
    report=$(find "$E2E_PRINTED" -type f | head -n 1)
    [ -n "$report" ] || fail "no report was printed"
    pdftoppm -r 60 -png -singlefile "$report" "$out/report"
    echo "$out/report.png"
fi
close_result
wait_for_window 'Тест' 179x174
window_shot exit-choice
choose_exit

new_case error
start_program "$case_dir/app/duzivir"
wait_for_window 'Ошибка запуска программы'
window_shot start-error
press Return
wait_for_exit 1
