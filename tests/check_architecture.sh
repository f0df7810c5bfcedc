#!/usr/bin/env bash
# Holds docs/architecture.md to the tree: each layer of src/layers.txt has its
# row with the layers it may use, no row names a layer that is not there, and
# every path the page names in backticks exists.
set -u
top=$1
page="$top/docs/architecture.md"
status=0
while IFS=: read -r layer allowed; do
    case "$layer" in ''|'#'*) continue ;; esac
    allowed=$(echo $allowed)
    row=$(grep -E "^\| $layer \| " "$page" | head -1)
    if [ -z "$row" ]; then echo "layer $layer has no row"; status=1; continue; fi
    listed=$(echo "$row" | awk -F'|' '{print $3}' | xargs)
    [ "$listed" = "$allowed" ] || { echo "layer $layer may use '$allowed', the page says '$listed'"; status=1; }
done < "$top/src/layers.txt"
while IFS= read -r layer; do
    grep -q "^$layer:" "$top/src/layers.txt" || { echo "the page has a row for $layer, which is no layer"; status=1; }
done < <(sed -n '/^| layer | may use |/,/^$/p' "$page" | sed -n 's/^| \([a-z]*\) | .*/\1/p' | grep -v '^layer$')
while IFS= read -r path; do
    found=0
    for base in "$top/src/$path" "$top/$path"; do
        # A family such as base/Texts_*.cpp stands for its files.
        for file in $base $base.cpp $base.h; do
            [ -e "$file" ] && found=1
        done
    done
    [ $found -eq 1 ] || { echo "the page names $path, which is not there"; status=1; }
done < <(grep -o '`[A-Za-z_.-][A-Za-z_./-]*/[A-Za-z_.*-]*`' "$page" | tr -d '`' | sort -u)
[ $status -eq 0 ] && echo "the architecture page holds"
exit $status
