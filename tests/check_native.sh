#!/usr/bin/env bash
# scripts/check gives exactly what Tarvo.exe /check gives (every line, and the
# exit code, with and without strict) on every settings document of the
# repository: the examples, the schema cases and the XML reader's corpus.
# Runs Tarvo.exe under the Wine prefix the test runner set up.
#   check_native.sh TARVO_EXE CHECK_SCRIPT CASES_DIR CORPUS_DIR PRODUCT_DIR...
set -uo pipefail
tarvo=$1 checker=$2 cases=$3 corpus=$4
shift 4
wine=${WINE:-/usr/lib/wine/wine64}
failures=0 passed=0
"$checker" --build || { echo "FAILED: the native checker does not build"; exit 1; }

compare() {
    local folder=$1 strict
    for strict in "" "/strict"; do
        local windows native windows_status native_status
        windows=$("$wine" "$tarvo" /check "Z:${folder//\//\\}" $strict </dev/null 2>/dev/null | tr -d '\r')
        windows_status=$?
        native=$("$checker" ${strict:+--strict} "$folder" 2>&1)
        native_status=$?
        if [ "$windows" != "$native" ] || [ $windows_status -ne $native_status ]; then
            echo "FAILED: $folder $strict"
            diff <(echo "$windows"; echo "exit $windows_status") <(echo "$native"; echo "exit $native_status")
            failures=$((failures + 1))
        else
            passed=$((passed + 1))
        fi
    done
}

for product in "$@"; do compare "$product"; done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for document in "$cases"/*.xml "$corpus"/*.xml; do
    folder=$scratch/$(basename "$(dirname "$document")")-$(basename "$document" .xml)
    mkdir -p "$folder/maps"
    echo tide >"$folder/tide.prc"; echo viewer >"$folder/viewer.exe"; echo sky >"$folder/maps/sky1.dat"
    # A bitmap of one white pixel, for the wizard's pictures.
    printf 'BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xff\xff\xff\0' >"$folder/maps/welcome.bmp"
    cp "$document" "$folder/settings.xml"
    compare "$folder"
done
# A folder without settings.xml.
mkdir -p "$scratch/empty"
compare "$scratch/empty"
echo "$passed passed, $failures failed"
[ $failures -eq 0 ]
