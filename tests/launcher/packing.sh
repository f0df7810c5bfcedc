#!/usr/bin/env bash
# Packs the setup programs the launcher suite runs under Wine into
# BIN_DIR/launcher-packages/, and checks here what needs no Windows: a folder
# packs to the same bytes however its files were made, and a signed result
# verifies against its certificate.
# Usage: packing.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
bin=$build/bin
out=$bin/launcher-packages
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$out"
mkdir -p "$out"
pack() { "$src/scripts/pack" --launcher "$bin/TarvoLauncher.exe" "$@" >/dev/null; }
fail() { echo "FAILED: $*" >&2; exit 1; }

# The demo product as the sandbox installs it.
pack "$build/demo-product" -o "$out/demo.exe"

# The same folder made anew, in another order, with other times and modes.
mkdir "$work/demo-again"
for name in $(ls -r "$build/demo-product"); do cp "$build/demo-product/$name" "$work/demo-again/"; done
chmod 0600 "$work/demo-again"/*
touch -d '2024-05-06 07:08:09' "$work/demo-again"/*
TZ=Pacific/Auckland pack "$work/demo-again" -o "$work/demo-again.exe"
cmp -s "$out/demo.exe" "$work/demo-again.exe" || fail "the same folder packed to different bytes"

# A stand-in engine that ends with the code it is given, with a file in a subfolder.
mkdir -p "$work/codes/data"
cp "$bin/exit_with.exe" "$work/codes/Tarvo.exe"
echo "tides" > "$work/codes/data/tides.txt"
pack "$work/codes" -o "$out/codes.exe"

# Signed with a throw-away certificate; the signature verifies and the
# launcher still finds its cabinet (the suite runs it).
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" -days 2 \
    -subj "/CN=Tarvo Test Signer" 2>/dev/null
echo "throw-away password" > "$work/password"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/cert.pfx" \
    -passout "file:$work/password"
pack "$work/codes" -o "$out/signed.exe" --sign "$work/cert.pfx" --password-file "$work/password"
osslsigncode verify -CAfile "$work/cert.pem" -in "$out/signed.exe" >"$work/verify.txt" 2>&1 ||
    { cat "$work/verify.txt"; fail "the signed setup program does not verify"; }
cmp -s "$out/codes.exe" "$out/signed.exe" && fail "signing changed nothing"

# A member named ..\evil.dll after the engine: gcab keeps names as given, so a
# name of the same length is made and then rewritten in the cabinet.
mkdir "$work/evil"
cp "$bin/exit_with.exe" "$work/evil/Tarvo.exe"
echo "planted" > "$work/evil/abcevil.dll"
( cd "$work/evil" && gcab -c "$work/evil.cab" Tarvo.exe abcevil.dll )
perl -0777 -pi -e 's/abcevil\.dll\0/..\\evil.dll\0/ or die "name not found\n"' "$work/evil.cab"
pack --cabinet "$work/evil.cab" -o "$out/evil.exe"

# Downloads cut short, unsigned and signed, and one with a byte of its cabinet changed.
size=$(stat -c %s "$out/demo.exe")
head -c $((size - 1000)) "$out/demo.exe" > "$out/truncated.exe"
size=$(stat -c %s "$out/signed.exe")
head -c $((size - 100)) "$out/signed.exe" > "$out/signed-truncated.exe"
cp "$out/codes.exe" "$out/damaged.exe"
at=$(( $(stat -c %s "$bin/TarvoLauncher.exe") + 100 ))
byte=$(od -An -tu1 -j "$at" -N1 "$out/damaged.exe" | tr -d ' ')
printf "\\$(printf '%03o' $((255 - byte)))" | dd of="$out/damaged.exe" bs=1 seek="$at" conv=notrunc 2>/dev/null
echo "packed: $(ls "$out")"
