#!/usr/bin/env bash
# Screenshots of every window of a pass, taken from the real program under a private X server.
#   tools/screenshots/take.sh [BIN_DIR [OUT_DIR]]
# BIN_DIR holds the built program and its sample bank (default build/bin); OUT_DIR receives the pictures
# (default docs/screenshots). Needs Xvfb, xdotool, setxkbmap and ImageMagick's import.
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
cp "$bin/Durevozu.rus" "$case_dir/app/"
start_program "$case_dir/app/duzivir"
wait_for_window 'Тест "Ravezedi"' 801x600
window_shot splash
start_to_identification enter
type_text 'Петров'
press Tab
type_text 'Пётр'
press Tab
type_text 'Петрович'
window_shot identification
press Return
wait_for_title "$main_window" 'Тест "Ravezedi" - [Петров Пётр Петрович]'
window=$main_window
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
