#!/usr/bin/env bash
# check_captions.sh on its own cases: every line of compared.cpp is reported,
# nothing of uncompared.cpp is.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
english=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for case in compared uncompared; do
    rm -rf "$work/src"
    mkdir -p "$work/src/base" "$work/src/x"
    cp "$english" "$work/src/base/Texts_en.cpp"
    cp "$here/caption-cases/$case.cpp" "$work/src/x/"
    found=$("$here/check_captions.sh" "$work/src" | sed -n "s|^$work/src/x/$case.cpp:\([0-9]*\):.*|\1|p" | sort -un)
    if [ "$case" = compared ]; then
        expected=$(seq 2 "$(wc -l <"$here/caption-cases/$case.cpp")")
    else
        expected=""
    fi
    if [ "$found" != "$expected" ]; then
        echo "$case.cpp: reported lines $(echo $found), expected $(echo $expected)"
        status=1
    fi
done
[ $status -eq 0 ] && echo "every compared caption of the cases is reported, no other line"
exit $status
