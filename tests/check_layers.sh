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
# The index of the shared system services is read, not included: each file
# names the services it uses. What it indexes must be there.
index="$src/base/vlInstallUtilities.h"
while IFS= read -r file; do
    echo "$file includes base/vlInstallUtilities.h: include the headers of the services it uses"; status=1
done < <(grep -rl '^[[:space:]]*#[[:space:]]*include[[:space:]]*"base/vlInstallUtilities.h"' "$src")
while IFS= read -r header; do
    [ -f "$src/$header" ] || { echo "$index names $header, which is not there"; status=1; }
done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$index")
[ $status -eq 0 ] && echo "every include points down"
exit $status
