#!/usr/bin/env bash
# Packs a copy of the face probe with manifest options and asks it what
# Windows made of its manifest: the DPI settings the system read from it,
# the process's DPI awareness and its ANSI code page.
#
#   dpi-readback.sh PROBE OPTIONS DPI_AWARE DPI_AWARENESS AWARENESS CODE_PAGE RUNNER PACKER...
#
# OPTIONS are the pack options separated by commas (such as
# "--dpi-awareness,system"); DPI_AWARE and DPI_AWARENESS are the texts of
# the manifest's two DPI settings as the system reads them ("none" for
# one the manifest leaves out); AWARENESS is what the process must be
# (unaware, system, per-monitor or per-monitor-v2; "-" leaves it
# unchecked); CODE_PAGE is 65001, or "ansi" for the system's own ANSI code
# page (anything but 65001). PACKER is the command that runs tarn-pack,
# its last word the program. Exits with 77 (skipped) when the packer has
# not been built or a program cannot run on this machine.
set -u
probe="$1" options="$2" dpi_aware="$3" dpi_awareness="$4" awareness="$5" code_page="$6" runner="$7"
shift 7
packer=("$@")

# shellcheck source=../packer/steps.sh
source "$(dirname "$0")/../packer/steps.sh"
require_packer "${packer[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$probe" "$work/probe.exe"
cd "$work" || exit 1
IFS=, read -r -a pack_options <<<"$options"
run "${packer[@]}" pack "${pack_options[@]}" probe.exe probe.exe
run "$runner" ./probe.exe dpi
cat out

failed=0
expect() {
  grep -qxF -- "$1" out || { echo "FAIL: packed with $options, the probe does not report: $1"; failed=1; }
}
expect "manifest dpiAware=$dpi_aware"
expect "manifest dpiAwareness=$dpi_awareness"
[ "$awareness" = - ] || expect "dpi awareness=$awareness"
reported=$(sed -n 's/^code page=//p' out)
if [ "$code_page" = ansi ]; then
  [ -n "$reported" ] && [ "$reported" != 65001 ] || {
    echo "FAIL: packed with $options, the ANSI code page is '$reported', not the system's own"
    failed=1
  }
elif [ "$reported" != "$code_page" ]; then
  echo "FAIL: packed with $options, the ANSI code page is '$reported', not $code_page"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "ok: packed with $options, Windows reads the manifest as it was packed"
exit "$failed"
