#!/usr/bin/env bash
# A candidate's whole pass in the real program, with keys and clicks only: identification in Cyrillic,
# every question answered, the result, the exit; then a second start offers the remembered names.
#   pass.sh PROGRAM SAMPLE_BANK BANK_TOOL CLOSE_WINDOW_TOOL SHOTS_DIR
set -euo pipefail

program=$1
sample_bank=$2
bank_tool=$3
close_window=$4
shots=$5

# shellcheck source=../../tools/x11/pass-steps.sh
source "$(dirname "$0")/../../tools/x11/pass-steps.sh"
begin_session

question_count=$("$bank_tool" check "$sample_bank" | sed -n 's/^Вопросов: \([0-9]*\)\..*/\1/p')
[ -n "$question_count" ] || fail "the bank tool did not count the sample bank's questions"

new_case full-pass
cp "$sample_bank" "$case_dir/app/"
start_program "$case_dir/app/duzivir"
start_to_identification enter
expect_nothing_written
identify Петров Пётр Петрович
# The first answer by a click on its text, the rest by their number keys.
click 132 222
press Return
answer_all $((question_count - 1))
shot "$shots/result.png"
close_result
choose_exit
stored=$(cat "$case_dir/machine/Zadizara/Duzivir.conf")
[ "$stored" = "$(printf '[General]\nFirstName=Пётр\nPatronymic=Петрович\nSecondName=Петров')" ] ||
    fail "the names were not remembered: $stored"

# Started again, the identification offers the remembered names: accepted as they stand, they name the
# pass.
echo "--- names-offered"
start_program "$case_dir/app/duzivir"
start_to_identification enter
accept_names Петров Пётр Петрович
break_off_and_exit

echo "the pass ran from start to end"
