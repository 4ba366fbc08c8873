#!/usr/bin/env bash
# A packed launcher signed with a throwaway certificate verifies; packed
# again, it says on one line that the signature is gone, and is unsigned
# (and can be signed anew). No Windows needed: osslsigncode signs and
# verifies Authenticode, openssl makes the certificate.
#
#   signing.sh LAUNCHER PACKER...
#
# PACKER is the command that runs tarn-pack, its last word the program.
# Exits with 77 (skipped) when the launcher or the packer has not been
# built.
set -u
launcher="$1"
shift
packer=("$@")

# shellcheck source=steps.sh
source "$(dirname "$0")/steps.sh"
require_packer "${packer[@]}"
if [ ! -f "$launcher" ]; then
  echo "skipped: there is no launcher at $launcher; build that Windows preset first"
  exit 77
fi
for tool in openssl osslsigncode; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps.sh installs it)"; exit 1; }
done

upgrade_code="{5C7E1D2A-0B3F-4A68-9E21-7D4C3B2A1F60}"
enter_work_folder "$launcher" "$(dirname "$0")/configuration.ini" tool
run openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out certificate.pem -days 2 \
  -subj "/CN=tarn throwaway signer" -addext "extendedKeyUsage=codeSigning"

sign() {
  run osslsigncode sign -certs certificate.pem -key key.pem -n "tarn test" -in "$1" -out "$2"
}
# verify FILE: osslsigncode's answer in ./out, its status in `verified`.
verify() {
  osslsigncode verify -CAfile certificate.pem -in "$1" >out 2>&1
  verified=$?
}

# The face too: its resources are what a signature must cover.
printf 'FileVersion=2.7.1.8\nProductName=Signed Example\n' > version.txt
face=(--version-info version.txt --dpi-awareness system)
run "${packer[@]}" pack "$packed" embedded.ini "$upgrade_code" "a pass phrase" packed.exe "${face[@]}"
if [ -s err ]; then
  echo "FAIL: packing an unsigned launcher printed:"
  cat err
  exit 1
fi
sign packed.exe signed.exe
verify signed.exe
if [ "$verified" -ne 0 ] || ! grep -q '^Signature verification: ok' out; then
  echo "FAIL: the signed launcher does not verify (status $verified):"
  cat out
  exit 1
fi

run "${packer[@]}" pack signed.exe embedded.ini "$upgrade_code" "a pass phrase" repacked.exe "${face[@]}"
sed -i 's/\r$//' err
if [ "$(wc -l <err)" -ne 1 ] || ! grep -qi 'signature' err; then
  echo "FAIL: packing a signed launcher did not say so on one line of its standard error:"
  cat err
  exit 1
fi
echo "the packer says: $(cat err)"
verify repacked.exe
if [ "$verified" -eq 0 ] || ! grep -q '^No signature found' out; then
  echo "FAIL: the launcher packed again still verifies as signed (status $verified):"
  cat out
  exit 1
fi

# What is left is a whole launcher: its face and configuration read back,
# and it takes a new signature.
run "${packer[@]}" show repacked.exe "$upgrade_code"
sed -i 's/\r$//' out
grep -qx ';   ProductName=Signed Example' out && grep -q '^; manifest: .*DPI awareness system,' out || {
  echo "FAIL: the face did not survive:"
  cat out
  exit 1
}
diff -u <(sed 's/\r$//' embedded.ini) <(grep -v '^; ' out) || { echo "FAIL: the configuration did not survive"; exit 1; }
sign repacked.exe resigned.exe
verify resigned.exe
if [ "$verified" -ne 0 ]; then
  echo "FAIL: the launcher packed again cannot be signed anew (status $verified):"
  cat out
  exit 1
fi
echo "ok: signed after packing it verifies; packed again it is unsigned and can be signed anew"
