#!/usr/bin/env bash
# On a disk that fills up, the game says so, and starts again with all that it had saved. It also
# says so when the disk is read-only. The disks are mounted in a namespace of the script's own.
if [[ ! -v TRICAST_OWN_MOUNTS ]]; then
    if ! why=$(unshare --map-root-user --mount mount -t tmpfs none /tmp 2>&1); then
        echo "Skipped: the test disks need a mount namespace of their own, and here $why" >&2
        exit 77 # ctest's code for a skip.
    fi
    TRICAST_OWN_MOUNTS=1 exec unshare --map-root-user --mount "$0" "$@"
fi
source "$(dirname "$0")/saves.sh"

# refuses MESSAGE COMMAND...: it fails, and says that.
refuses() {
    local said
    ! { said=$("${@:2}" 2>&1 >&3); } 3>&1 || fail "${*:2} succeeded"
    [[ $said == *"$1"* ]] || fail "${*:2} said: $said"
}

try() {
    local disk=$scratch/disk-$1 report=$scratch/report-$1
    mkdir "$disk"
    trap "umount '$disk'" EXIT
    # A save takes at least a page, so the disk is full before the last.
    mount -t tmpfs -o size=$((4 * (1 + ($1 - 1) * $(wc -l <"$states") / count)))k none "$disk"
    refuses 'progress could not be saved: database or disk is full' \
        "$runner" --data-dir "$disk" "$shopping" >"$report"

    cat /dev/zero >"$disk/ballast" 2>/dev/null
    expect_saves "$disk" "$report" || return
    mount -o remount,size=16m "$disk"
    expect_start "$disk" || return

    mount -o remount,ro "$disk"
    refuses "the data folder $disk cannot be written to" "$build/tricast" --data-dir "$disk"
}

count=${2:-50}
for_seeds "$count" try
