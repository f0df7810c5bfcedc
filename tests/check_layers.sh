#!/usr/bin/env bash
# Fails on an include that points up or sideways between the engine's layers,
# as src/layers.txt allows them.
set -eu
src=$1
status=0
while IFS=: read -r layer allowed; do
    case "$layer" in ''|'#'*) continue ;; esac
    for file in "$src/$layer"/*; do
        [ -f "$file" ] || continue
        while IFS= read -r target; do
            case " $layer $allowed " in
                *" $target "*) ;;
                *) echo "$file includes $target/: $layer may include only: $layer$allowed"; status=1 ;;
            esac
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^/"]*\)\/.*/\1/p' "$file")
    done
done < "$src/layers.txt"
# Every folder of the engine is a layer.
for dir in "$src"/*/; do
    name=$(basename "$dir")
    grep -q "^$name:" "$src/layers.txt" || { echo "$dir is not a layer of $src/layers.txt"; status=1; }
done
[ $status -eq 0 ] && echo "every include points down"
exit $status
