#!/usr/bin/env bash
# Creates the test run's Wine prefix from scratch and starts a server that
# stays until the run's end (stop-prefix.sh). Without it the server exits a
# few seconds after its last program, and a program that starts just then
# fails with "recvmsg: Connection reset by peer".
#
# A new prefix is kept in the user's cache as it stands before any test,
# and later runs copy it from there: making one takes Wine a quarter of a
# minute, copying it a second. The copy is named by everything it is made
# from (Wine's version, the 32-bit DLLs, this script), so a change of any of
# them makes a new one.
#
#   create-prefix.sh [--32-bit]
#
# With --32-bit the prefix also gets its 32-bit system folder (syswow64),
# which wineboot fills only when it finds the 32-bit DLLs of wow64-dlls.sh;
# wine-run.sh then runs every program of the prefix with them.
set -eu
: "${WINEPREFIX:?}"
export WINESERVER=/usr/lib/wine/wineserver64 WINELOADER=/usr/lib/wine/wine64
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's desktop process starts with the prefix and serves every later
# program's windows, so it must start on the run's X server.
# shellcheck source=display.sh
source "$(dirname "$0")/display.sh"
# shellcheck source=loader.sh
source "$(dirname "$0")/loader.sh"
if [ "${1:-}" = --32-bit ]; then
  # shellcheck source=wow64-dlls.sh
  source "$(dirname "$0")/wow64-dlls.sh"
  if reason=$(wow64_why_unavailable); then
    echo "a 64-bit prefix only: this machine cannot run 32-bit Windows programs: $reason"
  else
    dlls=$(wow64_folder)
    if ! wow64_ready "$dlls"; then
      echo "the 32-bit runner is not set up: $dlls holds no 32-bit Wine DLLs (scripts/install-deps.sh all puts them there)"
      exit 1
    fi
    export WINEDLLPATH="$dlls"
  fi
fi
"$WINESERVER" -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
made_from=$({ "$WINELOADER" --version; echo "${WINEDLLPATH:-}"; cat "$0"; } | sha256sum | cut -c1-16)
template="${XDG_CACHE_HOME:-${HOME:?names the home whose cache keeps the new prefix}/.cache}/tarn/wine-prefix-$made_from"
if [ -d "$template" ]; then
  cp -a "$template" "$WINEPREFIX"
else
  # Wine's own background programs live as long as the server and keep the
  # output they were started with: give them none, so that they hold no test
  # runner's pipe open.
  "${wine_loader[@]}" wineboot -u </dev/null >/dev/null 2>&1
  # The run's X server has no window manager: Wine draws the frames itself,
  # and does not wait in vain for one to confirm that a closed dialog is gone.
  "${wine_loader[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
  # Windows keeps the version of its DPI scaling in the user's desktop
  # settings. Without it Wine takes every process as per-monitor aware and
  # reads no manifest's DPI awareness; with it, a process is what its
  # manifest says (or unaware), as on Windows.
  "${wine_loader[@]}" reg add 'HKCU\Control Panel\Desktop' /v DpiScalingVer /t REG_DWORD /d 0x1018 /f </dev/null >/dev/null 2>&1
  # The server writes the registry out when it ends.
  "$WINESERVER" -w
  mkdir -p "$(dirname "$template")"
  staging=$(mktemp -d "$template.XXXXXX")
  cp -a "$WINEPREFIX/." "$staging"
  # Names the server's own folder of this prefix: a copy makes its own.
  rm -f "$staging/wineserver"
  mv -T "$staging" "$template" 2>/dev/null || rm -rf "$staging"
fi
"$WINESERVER" -p </dev/null >/dev/null 2>&1
"${wine_loader[@]}" cmd /c exit </dev/null >/dev/null 2>&1
echo "prefix ready"
