#!/usr/bin/env bash
# Measures the single-instance hand-off (not part of the tests): the time
# from a second start's process start to its exit, against a primary whose
# int-form secondaryMain returns at once, less the time of a start that
# only reads its ini and ends (an ini without a main class: message 210).
# Runs in interleaved pairs; prints both medians and the median of the
# per-pair differences (target: under 5 ms).
#
#   hand-off-benchmark.sh [runs]    (default 50)
#
# Measured: the host launcher with the machine's JDK (when there is one)
# and with the stand-in VM library, and the 64-bit Windows launcher under
# Wine with the stand-in (when the win64 build can be made).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs="${1:-50}"

cmake --preset host >/dev/null
cmake --build --preset host --target tarn jvm >/dev/null
jdk=""
if javac=$(command -v javac); then
  jdk=$(dirname "$(dirname "$(readlink -f "$javac")")")
  if [ -f "$jdk/lib/server/libjvm.so" ]; then
    cmake --build --preset host --target tarn_java_fixtures >/dev/null
  else
    jdk=""
  fi
fi

work=$(mktemp -d)
cleanup() {
  [ -f "$work/product/tool.ini" ] && : > "$work/product/stop"
  if [ -n "${WINEPREFIX:-}" ]; then
    bash tests/wine/stop-prefix.sh
    bash tests/wine/stop-display.sh
  fi
  wait
  rm -rf "$work"
}
trap cleanup EXIT

# Seconds, from the shell's own clock (no process is started to read it).
elapsed() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || true
  local end=$EPOCHREALTIME
  echo "$start $end" | awk '{ printf "%.6f\n", $2 - $1 }'
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ms() {
  awk '{ printf "%.2f ms", $1 * 1000 }'
}

# measure TITLE LAUNCHER RUNTIME MAIN_CLASS [RUNNER...]
#   RUNTIME: a JDK folder, or a stand-in VM library (the file)
measure() {
  local title="$1" launcher="$2" runtime="$3" main_class="$4"
  shift 4
  local runner=("$@")
  local name=tool
  [[ "$launcher" == *.exe ]] && name=tool.exe
  rm -rf "$work/product" "$work/baseline"
  mkdir -p "$work/product/classes" "$work/product/registry" "$work/baseline/registry"
  cp "$launcher" "$work/product/$name"
  cp "$launcher" "$work/baseline/$name"
  if [ -d "$runtime" ]; then
    ln -s "$runtime" "$work/product/jre"
    rmdir "$work/product/classes"
    ln -s "$root/build/host/tests/java-classes" "$work/product/classes"
  elif [ "$name" = tool.exe ]; then
    mkdir -p "$work/product/jre/bin/server"
    cp "$runtime" "$work/product/jre/bin/server/jvm.dll"
    : > "$work/product/jre/bin/java.dll"
  else
    mkdir -p "$work/product/jre/lib/server"
    cp "$runtime" "$work/product/jre/lib/server/libjvm.so"
    : > "$work/product/jre/lib/libjava.so"
  fi
  printf '[Application]\r\nSingle Instance=yes\r\n[Java Runtime Environment]\r\nMain Class=%s\r\n[Class Path]\r\nClass Path=classes\r\n' \
    "$main_class" > "$work/product/tool.ini"
  printf '[Java Runtime Environment]\r\n' > "$work/baseline/tool.ini"

  # An empty registry stand-in and a runtime folder of the run's own.
  export TARN_REGISTRY="$work/product/registry" XDG_RUNTIME_DIR="$work"
  (cd "$work/product" && exec "${runner[@]}" "./$name") >/dev/null 2>&1 &
  local primary=$!
  for _ in $(seq 1 600); do
    [ -f "$work/product/started" ] && break
    kill -0 "$primary" 2>/dev/null || { echo "hand-off-benchmark.sh: the primary ended before main" >&2; exit 1; }
    sleep 0.1
  done
  [ -f "$work/product/started" ] || { echo "hand-off-benchmark.sh: the primary did not reach main" >&2; exit 1; }

  local code
  code=$(cd "$work/product" && { "${runner[@]}" "./$name" 7 >/dev/null 2>&1 || echo $?; })
  [ "$code" = 7 ] || { echo "hand-off-benchmark.sh: the hand-off answered ${code:-0}, not 7" >&2; exit 1; }

  : > "$work/hand-off.times"; : > "$work/baseline.times"; : > "$work/differences"
  local i a b
  for ((i = 0; i < runs; i++)); do
    # Alternate which goes first, so that neither always runs on a cache
    # the other has just warmed.
    if ((i % 2)); then
      b=$(cd "$work/baseline" && elapsed "${runner[@]}" "./$name")
      a=$(cd "$work/product" && elapsed "${runner[@]}" "./$name" 0)
    else
      a=$(cd "$work/product" && elapsed "${runner[@]}" "./$name" 0)
      b=$(cd "$work/baseline" && elapsed "${runner[@]}" "./$name")
    fi
    echo "$a" >> "$work/hand-off.times"; echo "$b" >> "$work/baseline.times"
    echo "$a $b" | awk '{ printf "%.6f\n", $1 - $2 }' >> "$work/differences"
  done
  : > "$work/product/stop"
  wait "$primary" || true

  echo "$title: $runs interleaved pairs"
  echo "    second start with hand-off, median: $(median < "$work/hand-off.times" | ms)"
  echo "    start that ends at once, median:    $(median < "$work/baseline.times" | ms)"
  echo "    hand-off above the process start, median of the differences: $(median < "$work/differences" | ms) (target: under 5 ms)"
}

if [ -n "$jdk" ]; then
  measure "host launcher, JDK $jdk" build/host/tarn "$jdk" tarn.fixtures.SecondaryReturnsCode
fi
measure "host launcher, stand-in VM" build/host/tarn build/host/stand_in_vm/libjvm.so standin.SecondaryReturnsCode

if cmake --preset win64 >/dev/null 2>&1 && cmake --build --preset win64 --target tarn jvm >/dev/null 2>&1; then
  export TARN_DISPLAY_FILE="$work/display" WINEPREFIX="$work/wine-prefix"
  bash tests/wine/start-display.sh >/dev/null
  bash tests/wine/create-prefix.sh >/dev/null
  measure "64-bit Windows launcher under Wine, stand-in VM" build/win64/tarn.exe build/win64/stand_in_vm/jvm.dll \
    standin.SecondaryReturnsCode bash "$root/tests/wine/wine-run.sh"
else
  echo "the win64 build could not be made: no Windows measurement"
fi
