#!/usr/bin/env bash
# Measures how soon the splash screen appears (not part of the tests): the
# Linux launcher with the machine's JDK shows a 240 x 120 image and opens
# its first frame at once (tests/java SplashReport), on an X server of its
# own (Xvfb). Per run, from the process's start: the milliseconds to the
# splash window mapped on the server, and to the program's first frame
# mapped; the JDK's own `java -splash:` with the same class as a yardstick.
# Prints the medians, least and greatest of each.
#
#   splash-benchmark.sh [runs]    (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-20}"

cmake --preset host >/dev/null
cmake --build --preset host --target tarn tarn_window_watch tarn_java_fixtures >/dev/null
javac=$(command -v javac) || { echo "no javac: no JDK to measure with" >&2; exit 1; }
export TARN_TEST_JDK_HOME
TARN_TEST_JDK_HOME=$(dirname "$(dirname "$(readlink -f "$javac")")")
export TARN_LAUNCHER=$PWD/build/host/tarn
export TARN_TEST_CLASSES=$PWD/build/host/tests/java-classes
export TARN_WINDOW_WATCH=$PWD/build/host/tests/tarn_window_watch

work=$(mktemp -d)
export TARN_DISPLAY_FILE=$work/display
watch_pid=""
cleanup() {
  [ -n "$watch_pid" ] && kill "$watch_pid" 2>/dev/null
  bash tests/wine/stop-display.sh
  rm -rf "$work"
}
trap cleanup EXIT
bash tests/wine/start-display.sh >/dev/null
source tests/wine/display.sh
source tests/splash/splash-app.sh

make_app "$work/app" "Splash Image=splash.png"
watch_windows "$work/windows"

# one_run COMMAND...: runs it in the product's folder with the two lines
# SplashReport waits for already given, and appends "<splash ms> <frame ms>"
# to the file in `times`.
one_run() {
  local seen start
  seen=$(wc -l < "$work/windows")
  start=${EPOCHREALTIME/./}
  (cd "$work/app" && printf '\n\n' | "$@" >/dev/null 2>&1)
  tail -n +"$((seen + 1))" "$work/windows" | awk -v start="$start" -v size="$splash_size" '
    $2 == "create" && $4 == size && splash == "" { splash = $3 }
    $2 == "map" && $3 == splash && shown == "" { shown = $1 }
    $2 == "map" && $3 != splash && frame == "" { frame = $1 }
    END {
      if (shown == "" || frame == "") { print "a window was not seen" > "/dev/stderr"; exit 1 }
      printf "%.1f %.1f\n", (shown - start) / 1000, (frame - start) / 1000
    }' >> "$times"
}

summary() {
  local column=$1 file=$2
  awk -v c="$column" '{ print $c }' "$file" | sort -g |
    awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "median %6.1f ms  (least %6.1f, greatest %6.1f)", m, v[1], v[NR] }'
}

: > "$work/tarn.times"
: > "$work/java.times"
# Interleaved, so that neither side always runs on caches the other warmed.
for ((i = 0; i < runs; i++)); do
  times=$work/tarn.times one_run ./tool frame
  times=$work/java.times one_run "$TARN_TEST_JDK_HOME/bin/java" -splash:splash.png -cp classes \
    tarn.fixtures.SplashReport frame
done

echo "splash screen, $runs runs each, process start to window mapped ($(basename "$TARN_TEST_JDK_HOME")):"
echo "  tarn        splash $(summary 1 "$work/tarn.times")   first frame $(summary 2 "$work/tarn.times")"
echo "  java        splash $(summary 1 "$work/java.times")   first frame $(summary 2 "$work/java.times")"
