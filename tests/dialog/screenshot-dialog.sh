#!/usr/bin/env bash
# Takes a picture of the missing-runtime dialog as a user sees it: starts an
# X server and a Wine prefix of its own, runs a copy of the launcher in a
# temporary folder with a configuration that finds no Java runtime, waits
# for the "JRE Not Found" window and writes it as a PNG. Everything it
# started is stopped again.
#
#   screenshot-dialog.sh [LAUNCHER [OUTPUT [WHAT [DPI]]]]
#
# LAUNCHER defaults to build/win64/tarn.exe of this repository, OUTPUT to
# dialog.png beside the launcher. WHAT is missing-runtime (the default),
# failure-box: the windowless launcher's (tarnw.exe's) message box for a VM
# that refuses an option, or uncaught-exception: tarnw.exe's "Java
# Exception" dialog for the stand-in's standin.ThrowsGreeting with Failure
# Check on; both with the stand-in VM library of the launcher's build folder
# (stand_in_vm/jvm.dll) as the runtime. DPI, when given, is the screen's
# resolution in dots per inch that the prefix tells its programs (Windows'
# scaling: 96 is 100 %, 144 is 150 %, 192 is 200 %). Needs Xvfb, Wine, xwininfo
# (x11-utils), xwd (x11-apps) and convert (imagemagick);
# scripts/install-deps.sh all installs them.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
wine_scripts="$here/../wine"
root=$(cd "$here/../.." && pwd)
launcher=$(realpath "${1:-$root/build/win64/tarn.exe}")
output=$(realpath -m "${2:-$(dirname "$launcher")/dialog.png}")
what="${3:-missing-runtime}"
dpi="${4:-}"
case "$dpi" in
  "" | [1-9] | [1-9][0-9] | [1-9][0-9][0-9]) ;;
  *) echo "DPI is a whole number of dots per inch, such as 96 or 192, not $dpi" >&2; exit 2 ;;
esac
case "$what" in
  missing-runtime) caption="JRE Not Found" ;;
  failure-box) caption="Example App" ;;
  uncaught-exception) caption="Java Exception" ;;
  *) echo "WHAT is missing-runtime, failure-box or uncaught-exception, not $what" >&2; exit 2 ;;
esac
stand_in_vm="$(dirname "$launcher")/stand_in_vm/jvm.dll"
if [ "$what" != missing-runtime ] && [ ! -f "$stand_in_vm" ]; then
  echo "no stand-in VM library at $stand_in_vm; build it first" >&2
  exit 1
fi
[ -f "$launcher" ] || { echo "no launcher at $launcher; build it first" >&2; exit 1; }

work=$(mktemp -d)
export TARN_DISPLAY_FILE="$work/display" WINEPREFIX="$work/prefix"
launcher_pid=""
cleanup() {
  [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null
  bash "$wine_scripts/stop-prefix.sh"
  bash "$wine_scripts/stop-display.sh"
  rm -rf "$work"
}
trap cleanup EXIT

bash "$wine_scripts/start-display.sh" >/dev/null
# shellcheck source=../wine/wow64-dlls.sh
source "$wine_scripts/wow64-dlls.sh"
prefix_options=()
wow64_is_i386_pe "$launcher" && prefix_options=(--32-bit)
echo "creating a Wine prefix (takes a few seconds)"
bash "$wine_scripts/create-prefix.sh" "${prefix_options[@]}" >/dev/null
export DISPLAY=":$(cat "$TARN_DISPLAY_FILE")"
if [ -n "$dpi" ]; then
  # Wine takes the system DPI from here when a program starts.
  bash "$wine_scripts/wine-run.sh" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    </dev/null >/dev/null 2>&1
fi

mkdir "$work/app"
cp "$launcher" "$work/app/tool.exe"
if [ "$what" = failure-box ]; then
  # A runtime beside the launcher whose VM does not know -Xbogus.
  mkdir -p "$work/app/jre/bin/server"
  : >"$work/app/jre/bin/java.dll"
  cp "$stand_in_vm" "$work/app/jre/bin/server/jvm.dll"
  printf '[Java Runtime Environment]\r\nMain Class=example.Hello\r\nVirtual Machine Parameters=-Xbogus\r\n[Class Path]\r\nClass Path=app.jar\r\n[Product Information]\r\nProduct Name=%s\r\n' \
    "$caption" >"$work/app/tool.ini"
elif [ "$what" = uncaught-exception ]; then
  # The stand-in as the runtime beside the launcher, throwing from main.
  mkdir -p "$work/app/runtime/bin/server"
  cp "$stand_in_vm" "$work/app/runtime/bin/server/jvm.dll"
  printf '[Java Runtime Environment]\r\nMain Class=standin.ThrowsGreeting\r\nJRE Path=runtime\r\n[Class Path]\r\nClass Path=app.jar\r\n[Application]\r\nFailure Check=Yes\r\n' \
    >"$work/app/tool.ini"
else
  # A runtime that is nowhere, and a version that no registered one has.
  printf '[Java Runtime Environment]\r\nMain Class=example.Hello\r\nJRE Path=Z:\\no\\runtime\\here\r\nMinimum Version=1.5\r\n' \
    >"$work/app/tool.ini"
fi
(cd "$work/app" && exec bash "$wine_scripts/wine-run.sh" ./tool.exe) >/dev/null 2>&1 &
launcher_pid=$!

window=""
for _ in $(seq 1 300); do
  window=$(xwininfo -name "$caption" 2>/dev/null | awk '/Window id:/ { print $4 }') || true
  [ -n "$window" ] && break
  kill -0 "$launcher_pid" 2>/dev/null || { echo "the launcher ended without showing \"$caption\"" >&2; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "no \"$caption\" window within 30 s" >&2; exit 1; }

# The window exists before it is mapped (xwd then fails), and is mapped
# before everything in it is painted: take pictures until two in a row agree.
previous=""
taken=false
for _ in $(seq 1 50); do
  if xwd -silent -id "$window" >"$work/dialog.xwd" 2>/dev/null; then
    taken=true
    current=$(md5sum <"$work/dialog.xwd")
    [ "$current" = "$previous" ] && break
    previous=$current
  fi
  sleep 0.1
done
$taken || { echo "the \"$caption\" window could not be captured within 5 s" >&2; exit 1; }
convert "xwd:$work/dialog.xwd" "png:$output"
echo "wrote $output"
