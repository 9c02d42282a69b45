#!/usr/bin/env bash
# Runs a command as on a machine without the office: its program directory, where its libraries and
# launcher live, is hidden behind an empty one in a mount namespace of the command's own.
#   without-office.sh OFFICE_PROGRAM_DIR COMMAND [ARGS...]
# Exits 77 where no such namespace can be made.
set -euo pipefail
office_dir=$1
shift
namespace=(unshare --mount)
# Others need a user namespace of their own to mount in.
[ "$(id -u)" -eq 0 ] || namespace=(unshare --map-root-user --mount)
# shellcheck disable=SC2016 # expanded by the shell in the namespace
hide='mount -t tmpfs -o ro none "$1" && shift && exec "$@"'
"${namespace[@]}" sh -c "$hide" sh "$office_dir" true 2>/dev/null || {
    echo "no mount namespace can be made here" >&2
    exit 77
}
exec "${namespace[@]}" sh -c "$hide" sh "$office_dir" "$@"
