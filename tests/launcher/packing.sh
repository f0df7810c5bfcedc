#!/usr/bin/env bash
# Packs the setup programs the packed-setup suite runs under Wine into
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
pack() { "$src/scripts/pack" "$@" >/dev/null; }
fail() { echo "FAILED: $*" >&2; exit 1; }

# The demo product as the sandbox installs it.
pack "$build/demo-product" -o "$out/demo.exe"

# The same folder made anew, in another order, with other times and modes.
mkdir "$work/demo-again"
for name in $(ls -r "$build/demo-product"); do cp "$build/demo-product/$name" "$work/demo-again/"; done
chmod 0600 "$work/demo-again"/*
touch -d '2024-05-06 07:08:09' "$work/demo-again"/*
mkdir "$work/again"
TZ=Pacific/Auckland pack "$work/demo-again" -o "$work/again/demo.exe"
cmp -s "$out/demo.exe" "$work/again/demo.exe" || fail "the same folder packed to different bytes"
pack "$out/demo.exe" -o "$work/twice.exe" 2>/dev/null && fail "a packed setup program was packed again"

# Products whose runs end with the engine's other exit codes: a restart that is
# needed and not done (with a file in a subfolder), settings that do not load,
# and a wizard to cancel.
mkdir -p "$work/restart/data" "$work/broken" "$work/wizard"
cp "$bin/Tarvo.exe" "$work/restart/"
echo "tides" > "$work/restart/data/tides.txt"
cat > "$work/restart/settings.xml" <<'XML'
<s><productName>Packed Restart</productName><publisher>Tarvo Tests</publisher><productVersion>3.2.0</productVersion><silentMode>true</silentMode>
<forceRebootAfterInstall>true</forceRebootAfterInstall>
<installationFile><fileName>data\tides.txt</fileName><destination>C:\Tarvo Packed</destination></installationFile></s>
XML
pack "$work/restart" -o "$out/restart.exe"
cp "$bin/Tarvo.exe" "$work/broken/"
echo "<s><productName>Packed Broken" > "$work/broken/settings.xml"
pack "$work/broken" -o "$out/broken.exe" --no-check
# A product whose check finds an error is not packed, and the findings are
# told; --no-check packs it. Warnings are told and do not stop it.
mkdir "$work/unchecked"
cp "$bin/Tarvo.exe" "$work/unchecked/"
cat > "$work/unchecked/settings.xml" <<'XML'
<s><productName>Packed Unchecked</productName>
<installationFile><fileName>gone.txt</fileName><destination>C:\Tarvo Packed</destination></installationFile></s>
XML
"$src/scripts/pack" "$work/unchecked" -o "$work/unchecked.exe" >/dev/null 2>"$work/refused.txt" &&
    fail "a product whose check has errors was packed"
grep -q 'installationFile/fileName: Unable to locate installation file "gone.txt"' "$work/refused.txt" ||
    fail "the refusal does not tell the finding: $(cat "$work/refused.txt")"
grep -q -- "--no-check" "$work/refused.txt" || fail "the refusal does not name --no-check"
[ ! -e "$work/unchecked.exe" ] || fail "a refused product left a setup program"
pack "$work/unchecked" -o "$work/unchecked.exe" --no-check
[ -s "$work/unchecked.exe" ] || fail "--no-check did not pack"
echo gone > "$work/unchecked/gone.txt"
sed -i 's|<s>|<s><Unknown/>|' "$work/unchecked/settings.xml"
"$src/scripts/pack" "$work/unchecked" -o "$work/unchecked.exe" >/dev/null 2>"$work/warned.txt" ||
    fail "a product with warnings only was refused: $(cat "$work/warned.txt")"
grep -q '^warning: .*Unknown element "Unknown"' "$work/warned.txt" || fail "the warning was not told"

cp "$bin/Tarvo.exe" "$work/restart/data/tides.txt" "$work/wizard/"
cat > "$work/wizard/settings.xml" <<'XML'
<s><productName>Packed Wizard</productName>
<installationFile><fileName>tides.txt</fileName><destination>C:\Tarvo Packed</destination></installationFile></s>
XML
pack "$work/wizard" -o "$out/wizard.exe"

# A product of more files in a folder than are unpacked into one: 70 beside
# the settings (which sort after them), 150 in data\, the last of them with a
# namesake in more\ (so neither is moved). many-run.exe also runs a list of
# data\ from the product's folder.
make_many() {  # folder with-program
    mkdir -p "$1/data"
    cp "$bin/Tarvo.exe" "$1/"
    {
        echo "<s><productName>Packed Many</productName><silentMode>true</silentMode>"
        for i in $(seq -w 1 70); do
            echo "r$i" > "$1/r$i.txt"
            echo "<installationFile><fileName>r$i.txt</fileName><destination>C:\\Tarvo Packed</destination></installationFile>"
        done
        for i in $(seq -w 1 150); do
            echo "n$i" > "$1/data/n$i.dat"
            echo "<installationFile><fileName>data\\n$i.dat</fileName><destination>C:\\Tarvo Packed</destination></installationFile>"
        done
        mkdir -p "$1/more"
        echo "more" > "$1/more/n150.dat"
        echo "<installationFile><fileName>more\\n150.dat</fileName><destination>C:\\Tarvo Packed</destination></installationFile>"
        if [ "$2" = yes ]; then
            printf 'dir /b "%%~dp0data" > "C:\\Tarvo Packed\\seen.txt"\r\n' > "$1/list.cmd"
            echo "<installationFile><fileName>list.cmd</fileName><destination>C:\\Tarvo Packed</destination>"
            echo "<executeAfterInstallation><doNotInstall>true</doNotInstall></executeAfterInstallation></installationFile>"
        fi
        echo "</s>"
    } > "$1/settings.xml"
}
make_many "$work/many" no
pack "$work/many" -o "$out/many.exe"
make_many "$work/many-run" yes
pack "$work/many-run" -o "$out/many-run.exe"

# The setup program's identity, read back with Debian's icoutils: the product's
# version resource, the engine's manifest kept, Tarvo's own icon or the vendor's.
version_texts() { wrestool -x --raw --type=16 "$1" | strings -el | paste -sd '|'; }
icon_sizes() {
    wrestool -x --type=group_icon "$1" >"$work/group.ico" || fail "$1 has no icon"
    icotool -l "$work/group.ico" | sed 's/.*--width=\([0-9]*\).*/\1/' | paste -sd ' '
}
expected="VS_VERSION_INFO|StringFileInfo|040904b0|CompanyName|Tarvo Tests|FileDescription|Packed Restart Setup"
expected+="|FileVersion|3.2.0|InternalName|restart|OriginalFilename|restart.exe|ProductName|Packed Restart"
expected+="|ProductVersion|3.2.0|VarFileInfo|Translation"
[ "$(version_texts "$out/restart.exe")" = "$expected" ] ||
    fail "restart.exe's version resource: $(version_texts "$out/restart.exe")"
[ "$(version_texts "$out/demo.exe")" = "$(printf '%s|' VS_VERSION_INFO StringFileInfo 040904b0 FileDescription \
    'Tides Demo Setup' InternalName demo OriginalFilename demo.exe ProductName 'Tides Demo' VarFileInfo Translation |
    sed 's/|$//')" ] || fail "demo.exe's version resource: $(version_texts "$out/demo.exe")"
wrestool -l "$out/demo.exe" | grep -q -- '--type=24 --name=1 ' || fail "the engine's manifest was lost"
[ "$(icon_sizes "$out/demo.exe")" = "16 32 48" ] || fail "demo.exe's icon: $(icon_sizes "$out/demo.exe")"
python3 "$src/scripts/setup-identity" --default-icon "$work/default.ico"
icotool -x -i 2 -o "$work/vendor.png" "$work/default.ico"
icotool -c -o "$work/vendor.ico" "$work/vendor.png"
pack "$build/demo-product" -o "$work/vendor.exe" --icon "$work/vendor.ico"
[ "$(icon_sizes "$work/vendor.exe")" = "32" ] || fail "--icon was not taken: $(icon_sizes "$work/vendor.exe")"

# Signed with a throw-away certificate; the signature verifies and the engine
# still finds its cabinet (the suite runs it). A signed plain engine carries none.
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" -days 2 \
    -subj "/CN=Tarvo Test Signer" 2>/dev/null
echo "throw-away password" > "$work/password"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/cert.pfx" \
    -passout "file:$work/password"
pack "$work/restart" -o "$out/signed.exe" --sign "$work/cert.pfx" --password-file "$work/password"
osslsigncode verify -CAfile "$work/cert.pem" -in "$out/signed.exe" >"$work/verify.txt" 2>&1 ||
    { cat "$work/verify.txt"; fail "the signed setup program does not verify"; }
cmp -s "$out/restart.exe" "$out/signed.exe" && fail "signing changed nothing"
# The engine copy the signed setup program keeps for the removal is the engine
# as built, signed too: made here from the cabinet's Tarvo.exe~copy as the
# setup program makes it (the cabinet read from behind the engine once the
# outer signature is off; the trailer's last 48 bytes give its place).
osslsigncode remove-signature -in "$out/signed.exe" -out "$work/unsigned.exe" >/dev/null
trailer() { od -An -t u8 -j $(( $(stat -c %s "$work/unsigned.exe") - 48 + $1 )) -N 8 --endian=little "$work/unsigned.exe" | tr -d ' '; }
tail -c +$(( $(trailer 16) + 1 )) "$work/unsigned.exe" | head -c "$(trailer 24)" >"$work/signed.cab"
mkdir "$work/members"
gcab -x -C "$work/members" "$work/signed.cab" >/dev/null
# The member holds the copy's header and end; its middle is the setup program's own.
difference=$work/members/Tarvo.exe~copy
[ -f "$difference" ] && [ "$(head -c 8 "$difference")" = TarvoCpy ] || fail "the cabinet carries no engine copy"
number() { od -An -t "u$2" -j "$1" -N "$2" --endian=little "$difference" | tr -d ' '; }
plain=$(number 8 8) head_size=$(number 16 4)
[ "$(stat -c %s "$difference")" -lt 65536 ] || fail "the engine copy's difference is not small"
{ tail -c +21 "$difference" | head -c "$head_size"
  tail -c +$(( head_size + 1 )) "$work/unsigned.exe" | head -c $(( plain - head_size ))
  tail -c +$(( 21 + head_size )) "$difference"; } >"$work/copy.exe"
osslsigncode verify -CAfile "$work/cert.pem" -in "$work/copy.exe" >"$work/verify.txt" 2>&1 ||
    { cat "$work/verify.txt"; fail "the signed setup program's engine copy does not verify"; }
osslsigncode remove-signature -in "$work/copy.exe" -out "$work/copy-unsigned.exe" >/dev/null
cmp -s "$work/copy-unsigned.exe" "$bin/Tarvo.exe" || fail "the engine copy is not the engine as it was built"
cp "$work/copy.exe" "$out/signed-engine-copy.exe"
osslsigncode sign -pkcs12 "$work/cert.pfx" -readpass "$work/password" -h sha256 \
    -in "$bin/Tarvo.exe" -out "$out/signed-engine.exe" >/dev/null
pack "$work/restart" --engine "$out/signed-engine.exe" -o "$work/twice.exe" 2>/dev/null &&
    fail "a signed engine was packed (it could not write itself out unsigned)"

# The kill sweep's desktop product (tests/killsweep), packed: killed while it
# unpacks and while it installs. Its library is large enough that a kill lands
# in its unpacking.
mkdir -p "$work/sweep"
cp "$bin/Tarvo.exe" "$work/sweep/"
printf 'our readme' > "$work/sweep/readme.txt"
printf 'our library' > "$work/sweep/SweepShared.dll"
head -c $((8 << 20)) /dev/zero | tr '\0' n > "$work/sweep/SweepNew.dll"
printf 'the program' > "$work/sweep/app.txt"
files=
for i in 0 1 2 3; do
    printf 'part %s' "$i" > "$work/sweep/part$i.txt"
    files="$files<installationFile><fileName>part$i.txt</fileName><destination>C:\Tarvo Sweep\Data</destination></installationFile>"
done
cat > "$work/sweep/settings.xml" <<XML
<s><productName>Tarvo Sweep</productName><silentMode>true</silentMode>
<installationFile><fileName>readme.txt</fileName><destination>C:\Tarvo Sweep</destination></installationFile>
<installationFile><fileName>SweepShared.dll</fileName><destination>\$SYSDIR</destination></installationFile>
<installationFile><fileName>SweepNew.dll</fileName><destination>\$SYSDIR</destination></installationFile>
<installationFile><fileName>app.txt</fileName><destination>C:\Tarvo Sweep</destination></installationFile>
$files
<registryChanges><value><rootKey>HKEY_CURRENT_USER</rootKey><hivePath>Software\Tarvo Sweep</hivePath><Name>Kept</Name>
<valueType>stringValue</valueType><stringValue>set</stringValue></value></registryChanges></s>
XML
pack "$work/sweep" -o "$out/sweep.exe"

# A member named ..\evil.dll after the engine: gcab keeps names as given, so a
# name of the same length is made and then rewritten in the cabinet.
mkdir "$work/evil"
cp "$build/demo-product"/* "$work/evil/"
echo "planted" > "$work/evil/abcevil.dll"
( cd "$work/evil" && gcab -c "$work/evil.cab" Tarvo.exe settings.xml abcevil.dll )
perl -0777 -pi -e 's/abcevil\.dll\0/..\\evil.dll\0/ or die "name not found\n"' "$work/evil.cab"
pack --cabinet "$work/evil.cab" --engine "$bin/Tarvo.exe" -o "$out/evil.exe"

# Downloads cut short, unsigned and signed, and one with a byte of its cabinet's
# file list changed (the cabinet library does not notice; the check sum does).
size=$(stat -c %s "$out/demo.exe")
head -c $((size - 1000)) "$out/demo.exe" > "$out/truncated.exe"
size=$(stat -c %s "$out/signed.exe")
head -c $((size - 100)) "$out/signed.exe" > "$out/signed-truncated.exe"
cp "$out/demo.exe" "$out/damaged.exe"
# The cabinet's place is in the trailer that ends an unsigned setup program.
size=$(stat -c %s "$out/damaged.exe")
cabinet=$(od -An -tu8 -j $((size - 48 + 16)) -N8 "$out/damaged.exe" | tr -d ' ')
[ "$(dd if="$out/damaged.exe" bs=1 skip="$cabinet" count=4 2>/dev/null)" = MSCF ] \
    || fail "the trailer names no cabinet at $cabinet"
at=$((cabinet + 100))
byte=$(od -An -tu1 -j "$at" -N1 "$out/damaged.exe" | tr -d ' ')
printf "\\$(printf '%03o' $((255 - byte)))" | dd of="$out/damaged.exe" bs=1 seek="$at" conv=notrunc 2>/dev/null
echo "packed: $(ls "$out")"
