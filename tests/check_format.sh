#!/usr/bin/env bash
# Fails on C and C++ source that .clang-format would lay out otherwise, and
# names the files. The caption cases are inputs of another check, kept as written.
set -eu
top=$1
cd "$top"
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tests/*.c' \
                                  'bench/*.cpp' 'fuzz/*.cpp' 'fuzz/*.h' 'native/*.cpp' 'native/*.h' | grep -v '^tests/caption-cases/')
[ ${#files[@]} -gt 0 ] || { echo "no sources found below $top"; exit 1; }
# One run over all files; its findings name file, line and column.
if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
    grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$report" | sed 's/: error$/: not laid out as .clang-format says/' | sort -u
    echo "(clang-format -i FILE lays them out)"
    exit 1
fi
