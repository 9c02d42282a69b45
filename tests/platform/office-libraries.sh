#!/usr/bin/env bash
# The program needs none of the office's runtime libraries; the office module needs them.
#   office-libraries.sh PROGRAM MODULE
set -euo pipefail
program=$1
module=$2

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }

office=$(needed "$program" | grep '^libuno' || true)
[ -z "$office" ] || {
    echo "FAIL: $program needs the office's libraries: $office" >&2
    exit 1
}
needed "$module" | grep -q '^libuno_cppu\.' || {
    echo "FAIL: $module does not need the office's libraries: $(needed "$module" | tr '\n' ' ')" >&2
    exit 1
}
# Of our code it exports its entry point alone.
nm -D --defined-only "$module" | grep -q ' T duzivir_office_serve$' || {
    echo "FAIL: $module does not export its entry point" >&2
    exit 1
}
ours=$(nm -D --defined-only -C "$module" | grep -E 'automation::|office::|WordServer|Office(Settings|Service)' || true)
[ -z "$ours" ] || {
    echo "FAIL: $module exports more of ours: $ours" >&2
    exit 1
}
echo "the program needs no office library; the module does"
