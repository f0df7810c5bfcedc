#!/usr/bin/env bash
# Fails on a caption compared with a fixed text anywhere in the engine: what a
# run means is told by a box's kind, and a translated caption must not change
# it. Catches a caption on either side of == or != against a literal, a k...
# constant or a catalogue text, a caption handed to a comparing function, and
# any comparison with the English text of a caption, button or menu item.
# Assignments (=, +=) pass, and so does a caption compared with its own earlier
# copy (a window pushing only what changed).
set -eu
src=$1
english="$src/base/Texts_en.cpp"
findings=$(mktemp)
patterns=$(mktemp)
trap 'rm -f "$findings" "$patterns"' EXIT

caption='([A-Za-z_][A-Za-z0-9_.>-]*)?[Cc]aption[A-Za-z0-9_]*(\([^()]*\))?'
fixed='(L?"|k[A-Z][A-Za-z0-9_]*|TTextId::|[A-Za-z_:]*(Text|Utf8|CaptionOf)[A-Za-z]*\()'
fixedBefore='(L?"[^"]*"|k[A-Z][A-Za-z0-9_]*|TTextId::[A-Za-z]+|\))'
comparisons="$caption[[:space:]]*[!=]=[[:space:]]*$fixed|$fixedBefore[[:space:]]*[!=]=[[:space:]]*$caption"
called='(SameText|CompareText|strcmp|wcscmp|_stricmp|_wcsicmp|lstrcmp[iAW]*|CompareString[AW]?(Ex)?)[[:space:]]*\([^;]*[Cc]aption'
grep -rnE "$comparisons|$called" "$src" --include='*.cpp' --include='*.h' >>"$findings" || true

# The English texts of captions, buttons and menu items, each as a comparison.
sed -n 's/^[[:space:]]*{\(Caption[A-Za-z]*\|[A-Za-z]*Button\|Menu[A-Za-z]*\), "\([^"]\+\)"},.*/\2/p' "$english" |
    while IFS= read -r text; do
        for quoted in "\"$text\"" "L\"$text\""; do
            printf '%s\n' "== $quoted" "==$quoted" "!= $quoted" "!=$quoted" "$quoted ==" "$quoted !="
        done
    done >"$patterns"
[ -s "$patterns" ] || { echo "no captions found in $english"; exit 1; }
grep -rnF -f "$patterns" "$src" --include='*.cpp' --include='*.h' >>"$findings" || true

if [ -s "$findings" ]; then
    sort -u "$findings"
    exit 1
fi
echo "no caption is compared with a fixed text"
