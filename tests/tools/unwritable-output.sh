#!/usr/bin/env bash
# The real duzivir-bank with its standard output on a full disk or closed: exit 1 and a message, never 0.
#   unwritable-output.sh TOOL BANK
set -u
tool=$1
bank=$2
failures=0

expect_failure() {
    local what=$1 status=$2 err=$3
    if [ "$status" -ne 1 ] || [[ "$err" != *"Не удаётся записать стандартный вывод"* ]]; then
        echo "FAIL: $what: exit $status, stderr: $err"
        failures=$((failures + 1))
    fi
}

for command in dump check; do
    err=$("$tool" "$command" "$bank" 2>&1 >/dev/full)
    expect_failure "$command >/dev/full" $? "$err"
    err=$("$tool" "$command" "$bank" 2>&1 >&-)
    expect_failure "$command >&-" $? "$err"
done
exit $((failures > 0))
