#!/usr/bin/env bash
# Runs a Windows executable under Debian's wine64 with the test run's prefix
# (WINEPREFIX), quietly and without Mono or Gecko prompts.
#
#   wine-run.sh EXE [ARGUMENTS...]
#
# A 32-bit program runs in Wine's WoW64 mode, with the 32-bit DLLs of
# wow64-dlls.sh on WINEDLLPATH; so does every program in a prefix made with
# them (create-prefix.sh --32-bit), because any of them may start a 32-bit
# one. Without those DLLs wine64 starts a 32-bit program, prints nothing and
# exits 0, so a missing folder is an error here, not a silent pass. Exits
# with 77 (skipped) only where this machine cannot run 32-bit programs at
# all.
set -u
exe="$1"
here=$(dirname "$0")

wine_dir=/usr/lib/wine
export WINELOADER=$wine_dir/wine64
export WINESERVER=$wine_dir/wineserver64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
: "${WINEPREFIX:?must name the prefix of this test run}"
export WINEPREFIX

# shellcheck source=display.sh
source "$here/display.sh"
# shellcheck source=wow64-dlls.sh
source "$here/wow64-dlls.sh"
# shellcheck source=loader.sh
source "$here/loader.sh"
prefix_has_32_bit_side=false
[ -f "$WINEPREFIX/drive_c/windows/syswow64/ntdll.dll" ] && prefix_has_32_bit_side=true
is_32_bit=false
[ -f "$exe" ] && wow64_is_i386_pe "$exe" && is_32_bit=true

if $is_32_bit || $prefix_has_32_bit_side; then
  if reason=$(wow64_why_unavailable); then
    echo "skipped: this machine cannot run 32-bit Windows programs: $reason"
    exit 77
  fi
  dlls=$(wow64_folder)
  if ! wow64_ready "$dlls"; then
    echo "the 32-bit runner is not set up: $dlls holds no 32-bit Wine DLLs (scripts/install-deps.sh all puts them there)" >&2
    exit 125
  fi
  if ! $prefix_has_32_bit_side; then
    echo "the prefix $WINEPREFIX has no 32-bit system folder: it was not made with create-prefix.sh --32-bit" >&2
    exit 125
  fi
  export WINEDLLPATH="$dlls${WINEDLLPATH:+:$WINEDLLPATH}"
fi

exec "${wine_loader[@]}" "$@"
