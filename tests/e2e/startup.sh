#!/usr/bin/env bash
# The real program under a private X server: start-up failures, the splash, the end, the identity, a
# machine without the office.
#   startup.sh PROGRAM SAMPLE_BANK CLOSE_WINDOW_TOOL SHOTS_DIR OFFICE_MODULE OFFICE_PROGRAM_DIR
set -euo pipefail

program=$1
sample_bank=$2
close_window=$3
shots=$4
office_module=$5
office_dir=$6
without_office="$(dirname "$0")/../support/without-office.sh"

# shellcheck source=../../tools/x11/pass-steps.sh
source "$(dirname "$0")/../../tools/x11/pass-steps.sh"
begin_session

# Remembered names are read at start and written back only when the program ends.
new_case remembered-names
cp "$sample_bank" "$case_dir/app/"
mkdir -p "$case_dir/machine/Zadizara"
# Written by hand: QSettings would rewrite it sorted and without the blanks.
printf '[General]\nSecondName = Иванов\nFirstName = Иван\nPatronymic = Иванович\n' \
    >"$case_dir/machine/Zadizara/Duzivir.conf"
cp "$case_dir/machine/Zadizara/Duzivir.conf" "$case_dir/seed.conf"
start_program "$case_dir/app/duzivir"
start_to_identification enter
cmp -s "$case_dir/seed.conf" "$case_dir/machine/Zadizara/Duzivir.conf" || fail "the identity was written before the end"
accept_names Иванов Иван Иванович
break_off_and_exit
stored=$(cat "$case_dir/machine/Zadizara/Duzivir.conf")
[ "$stored" = "$(printf '[General]\nFirstName=Иван\nPatronymic=Иванович\nSecondName=Иванов')" ] ||
    fail "the names read at start were not written back at the end: $stored"
[ -z "$(find "$case_dir/user" -mindepth 1)" ] || fail "the user's store was written too"

# Where the machine's store cannot be written, the user's own store takes the names, silently.
new_case machine-store-unwritable
cp "$sample_bank" "$case_dir/app/"
printf 'a file, not a directory' >"$case_dir/blocked"
export XDG_CONFIG_DIRS="$case_dir/blocked/xdg"
start_program "$case_dir/app/duzivir"
start_to_identification click
press Return
break_off_and_exit
grep -q '^SecondName=$' "$case_dir/user/Zadizara/Duzivir.conf" || fail "the user's store holds no identity"

# Started through a symbolic link, the program still finds its data beside the real executable;
# left alone, the splash closes by itself.
new_case through-a-link
cp "$sample_bank" "$case_dir/app/"
mkdir "$case_dir/link"
ln -s "$case_dir/app/duzivir" "$case_dir/link/duzivir"
start_program "$case_dir/link/duzivir"
start_to_identification timer
press Return
break_off_and_exit

# Without the office's libraries the program starts and runs a pass: it loads the office module beside it
# only to print.
new_case without-office
cp "$sample_bank" "$office_module" "$case_dir/app/"
if bash "$without_office" "$office_dir" true; then
    printf '#!/usr/bin/env bash\nexec bash %q %q %q\n' "$without_office" "$office_dir" "$case_dir/app/duzivir" \
        >"$case_dir/without-office"
    chmod +x "$case_dir/without-office"
    start_program "$case_dir/without-office"
    start_to_identification enter
    press Return
    break_off_and_exit
else
    echo "skipped: no mount namespace to hide the office in"
fi

# Start-up failures: one error window, nothing else, nothing written, the process ends.
error_case() {
    local name=$1 caption=$2 prepare=$3
    new_case "$name"
    eval "$prepare"
    start_program "$case_dir/app/duzivir"
    wait_for_window "$caption"
    sleep 0.5 # anything else would have shown by now
    expect_only_window
    shot "$shots/$name.png"
    press Return
    wait_for_exit 1
    expect_nothing_written
}

error_case no-bank "Ошибка запуска программы" ":"
error_case bank-is-a-directory "Ошибка запуска программы" 'mkdir "$case_dir/app/Durevozu.rus"'
error_case damaged-bank "Ошибка загрузка базы вопросов." 'printf "not a bank" >"$case_dir/app/Durevozu.rus"'
error_case empty-bank "Ошибка загрузка базы вопросов." ': >"$case_dir/app/Durevozu.rus"'

echo "all start-up cases passed"
