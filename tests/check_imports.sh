#!/usr/bin/env bash
# Tarvo.exe may import only libraries that Windows always takes from the system
# directory (its known libraries). Common Controls, which the manifest pins, is
# loaded with the first window: imported, it would slow every silent run.
set -eu
objdump=$1
exe=$2
allowed=" advapi32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll shell32.dll shlwapi.dll user32.dll "
imports=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
[ -n "$imports" ] || { echo "no import table found in $exe"; exit 1; }
status=0
for dll in $imports; do
    case "$allowed" in
        *" $dll "*) echo "ok: $dll" ;;
        *) echo "NOT ALLOWED: $dll"; status=1 ;;
    esac
done
exit $status
