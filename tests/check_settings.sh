#!/usr/bin/env bash
# The schema and Tarvo.exe /check agree: the examples and the good cases pass
# both without a word, each bad case is refused by the schema and reported by
# /check; a check case is what no schema can tell (the schema takes it, /check
# finds an error). Runs Tarvo.exe under the Wine prefix the test runner set up.
#   check_settings.sh SCHEMA CASES_DIR TARVO_EXE PRODUCT_DIR...
set -uo pipefail
schema=$1 cases=$2 tarvo=$3
shift 3
wine=${WINE:-/usr/lib/wine/wine64}
failures=0 passed=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# Tarvo.exe /check on a folder; the report on standard output, the exit code kept.
check() {
    local folder=$1
    # Wine's Z: drive is the Linux root.
    report=$("$wine" "$tarvo" /check "Z:${folder//\//\\}" </dev/null 2>/dev/null | tr -d '\r')
    status=$?
}

for product in "$@"; do
    xmllint --noout --schema "$schema" "$product/settings.xml" 2>/dev/null || fail "schema refuses $product"
    check "$product"
    if [ $status -ne 0 ] || ! grep -q ": 0 errors," <<<"$report"; then fail "/check on $product: $report"; else passed=$((passed + 1)); fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for document in "$cases"/*.xml; do
    name=$(basename "$document" .xml)
    folder=$scratch/$name
    mkdir -p "$folder/maps"
    echo tide >"$folder/tide.prc"; echo viewer >"$folder/viewer.exe"; echo sky >"$folder/maps/sky1.dat"
    # A bitmap of one white pixel, for the wizard's pictures.
    printf 'BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xff\xff\xff\0' >"$folder/maps/welcome.bmp"
    cp "$document" "$folder/settings.xml"
    xmllint --noout --schema "$schema" "$document" 2>/dev/null
    valid=$?
    check "$folder"
    case $name in
        good-*)
            [ $valid -eq 0 ] || fail "schema refuses $name"
            if [ $status -eq 0 ] && grep -q ": 0 errors, 0 warnings" <<<"$report"; then passed=$((passed + 1)); else fail "/check on $name: $report"; fi ;;
        bad-*)
            [ $valid -ne 0 ] || fail "schema takes $name"
            if grep -q -E "^(error|warning): Line [0-9]+, column [0-9]+[,:] " <<<"$report"; then passed=$((passed + 1)); else fail "/check finds nothing in $name: $report"; fi ;;
        check-*)
            [ $valid -eq 0 ] || fail "schema refuses $name"
            if [ $status -eq 1 ] && grep -q -E "^error: Line [0-9]+, column [0-9]+[,:] " <<<"$report"; then passed=$((passed + 1)); else fail "/check finds no error in $name: $report"; fi ;;
        *) fail "$name is neither a good, a bad nor a check case" ;;
    esac
done
echo "$passed passed, $failures failed"
[ $failures -eq 0 ]
