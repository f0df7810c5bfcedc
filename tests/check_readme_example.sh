#!/usr/bin/env bash
# The README's annotated settings.xml is docs/example/settings.xml, byte for
# byte: the one xml block after the marker line is compared with the file,
# which settings_schema and settings_check_native check as a product.
#   check_readme_example.sh README EXAMPLE
set -uo pipefail
readme=$1 example=$2
marker='<!-- docs/example/settings.xml -->'
block=$(awk -v marker="$marker" '
    $0 == marker { found = 1; next }
    found && !open && /^```xml$/ { open = 1; next }
    open && /^```$/ { exit }
    open { print }' "$readme")
if [ -z "$block" ]; then
    echo "FAILED: no xml block after \"$marker\" in $readme"
    echo "0 passed, 1 failed"
    exit 1
fi
if ! diff <(printf '%s\n' "$block") "$example"; then
    echo "FAILED: the README's settings.xml differs from $example (above: < README, > file)"
    echo "0 passed, 1 failed"
    exit 1
fi
echo "1 passed, 0 failed"
