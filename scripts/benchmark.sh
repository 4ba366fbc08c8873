#!/usr/bin/env bash
# Measures the launcher's speed on this machine (not part of the tests):
#  (a) paired, interleaved runs of the Linux launcher starting a Java class
#      that prints and returns, against the JDK's own `java` starting the
#      same class with the same options; prints both medians and the median
#      of the per-pair ratios launcher/java;
#  (b) the launcher's own work before it creates the VM, measured in one
#      process (tests/benchmark), with 40 registered runtimes;
#  (c) as (a) for the 64-bit Windows launcher under Wine, against the
#      runtime's own `java.exe`, on each real Windows runtime of
#      tests/wine/java-runtimes.sh (11, 21, 25), in a Wine prefix and on an
#      X display of its own;
#  (d) the size of tarn.exe and tarnw.exe in the win64 and win32 build
#      folders, where built (whichever part runs).
#
#   benchmark.sh [pairs] [host|windows|all]    (default 30 all)
#
# host measures (a) and (b), windows (c).
set -euo pipefail
cd "$(dirname "$0")/.."
pairs="${1:-30}"
part="${2:-all}"
case "$part" in
  host | windows | all) ;;
  *) echo "usage: $0 [pairs] [host|windows|all]" >&2; exit 2 ;;
esac
source scripts/benchmark-lib.sh

# The same VM options for every run: a heap limit and the main thread's stack.
options=(-Xmx256m -Xss1m)

host_benchmark() {
  bash scripts/install-deps.sh host
  cmake --preset host >/dev/null
  cmake --build --preset host --target tarn tarn_java_fixtures tarn_launch_benchmark >/dev/null

  javac=$(command -v javac) || { echo "benchmark.sh: no javac, so no JDK to measure against" >&2; exit 1; }
  jdk=$(dirname "$(dirname "$(readlink -f "$javac")")")
  [ -f "$jdk/lib/server/libjvm.so" ] || { echo "benchmark.sh: $jdk has no lib/server/libjvm.so" >&2; exit 1; }

  app=$(mktemp -d)
  trap 'rm -rf "$app"' EXIT
  cp build/host/tarn "$app/bench"
  cp -r build/host/tests/java-classes "$app/classes"
  ln -s "$jdk" "$app/jre"
  mkdir "$app/registry"
  printf '[Java Runtime Environment]\r\nMain Class=tarn.fixtures.PrintArguments\r\nVirtual Machine Parameters=%s\r\n[Class Path]\r\nClass Path=classes\r\n' \
    "${options[*]}" > "$app/bench.ini"
  cd "$app"
  # An empty registry stand-in: the launcher takes the runtime beside it.
  export TARN_REGISTRY="$app/registry"

  launcher=(./bench one two)
  java=("$jdk/bin/java" "${options[@]}" -cp classes tarn.fixtures.PrintArguments one two)
  [ "$("${launcher[@]}")" = "$("${java[@]}")" ] || { echo "benchmark.sh: the two runs print different things" >&2; exit 1; }

  time_launcher() { elapsed "${launcher[@]}"; }
  time_java() { elapsed "${java[@]}"; }
  interleaved_pairs "$pairs" "$app" time_launcher time_java

  cd - >/dev/null
  echo "(a) $pairs interleaved pairs, runtime $jdk"
  report_pairs "$app" launcher java "at most 1.02"
  echo "(b) before the VM is created (target: under 0.5 ms per launch)"
  build/host/tests/benchmark/tarn_launch_benchmark | sed 's/^/    /'
}

windows_benchmark() {
  bash scripts/install-deps.sh all
  cmake --preset win64 >/dev/null
  cmake --build --preset win64 --target tarn >/dev/null
  local javac runtimes entry feature home app by_launcher by_java
  javac=$(command -v javac) || { echo "benchmark.sh: no javac to compile the class with" >&2; exit 1; }
  mapfile -t runtimes < <(bash tests/wine/java-runtimes.sh homes)

  work=$(mktemp -d)
  export TARN_DISPLAY_FILE="$work/display" WINEPREFIX="$work/prefix"
  # The server stops before the display it draws on.
  trap 'bash tests/wine/stop-prefix.sh; bash tests/wine/stop-display.sh; rm -rf "$work"' EXIT
  bash tests/wine/start-display.sh >/dev/null
  bash tests/wine/create-prefix.sh >/dev/null
  # The oldest of the runtimes must load the class.
  "$javac" --release 11 -d "$work/classes" tests/java/tarn/fixtures/PrintArguments.java

  # Wine as wine-run.sh starts it, but without that script's shell around
  # each run: both programs start through the same loader, so Wine's own
  # start is in both times and nothing else is.
  export WINELOADER=/usr/lib/wine/wine64 WINESERVER=/usr/lib/wine/wineserver64
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  source tests/wine/display.sh
  source tests/wine/loader.sh

  echo "(c) the 64-bit Windows launcher under Wine, $pairs interleaved pairs per runtime"
  for entry in "${runtimes[@]}"; do
    feature=${entry%%=*} home=${entry#*=}
    [ -f "$home/bin/java.exe" ] || { echo "benchmark.sh: there is no runtime at $home (tests/wine/java-runtimes.sh fetch)" >&2; exit 1; }
    app="$work/java$feature"
    mkdir "$app"
    cp build/win64/tarn.exe "$app/bench.exe"
    ln -s "$work/classes" "$app/classes"
    ln -s "$home" "$app/jre"
    # java.exe starts the server VM (jvm.cfg); the launcher's default would
    # take the client VM that the Java 11 runtime also has.
    printf '[Java Runtime Environment]\r\nMain Class=tarn.fixtures.PrintArguments\r\nVirtual Machine Parameters=%s\r\nJVM Type=server\r\n[Class Path]\r\nClass Path=classes\r\n' \
      "${options[*]}" > "$app/bench.ini"
    cd "$app"
    launcher=("${wine_loader[@]}" ./bench.exe one two)
    java=("${wine_loader[@]}" ./jre/bin/java.exe "${options[@]}" -cp classes tarn.fixtures.PrintArguments one two)
    # Standard output only: under Wine, Java 21 and later warn on standard
    # error that process group affinity is not implemented.
    by_launcher=$("${launcher[@]}" 2>/dev/null) || { echo "benchmark.sh: Java $feature: the launcher ended with $?" >&2; exit 1; }
    by_java=$("${java[@]}" 2>/dev/null) || { echo "benchmark.sh: Java $feature: java.exe ended with $?" >&2; exit 1; }
    [ "$by_launcher" = "$by_java" ] || { echo "benchmark.sh: Java $feature: the two runs print different things" >&2; exit 1; }

    time_launcher() { elapsed "${launcher[@]}" 2>/dev/null; }
    time_java() { elapsed "${java[@]}" 2>/dev/null; }
    interleaved_pairs "$pairs" "$app" time_launcher time_java
    cd - >/dev/null
    echo "  Java $feature, runtime $home"
    report_pairs "$app" tarn.exe java.exe "at most 1.00"
  done
}

# Each part in a shell of its own, with its own folder and clean-up.
if [ "$part" != windows ]; then
  (host_benchmark)
fi
if [ "$part" != host ]; then
  (windows_benchmark)
fi
echo "(d) the Windows launcher's size"
report_sizes
