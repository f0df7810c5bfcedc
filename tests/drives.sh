#!/usr/bin/env bash
# Drives for the failure scenarios in the test prefix: R: a file system of
# 3 MiB, S: a read-only one. `up` mounts and links them, `down` takes them away.
# Where the machine does not allow mounting (no root, a container without the
# right), the drives stay missing and the tests that need them skip.
set -u
[ -n "${WINEPREFIX:-}" ] || exit 0
place=$WINEPREFIX-drives
links=$WINEPREFIX/dosdevices

down() {
    rm -f "$links/r:" "$links/s:"
    for fs in full readonly; do
        mountpoint -q "$place/$fs" 2>/dev/null && umount "$place/$fs"
    done
    rm -rf "$place"
}

case ${1:-} in
up)
    down
    mkdir -p "$place/full" "$place/readonly" "$links"
    mount -t tmpfs -o size=3m tarvo-full "$place/full" 2>/dev/null && ln -sfn "$place/full" "$links/r:"
    mount -t tmpfs -o ro,size=1m tarvo-readonly "$place/readonly" 2>/dev/null && ln -sfn "$place/readonly" "$links/s:"
    exit 0 ;;
down) down; exit 0 ;;
*) echo "usage: $0 up|down" >&2; exit 2 ;;
esac
