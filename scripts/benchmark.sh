#!/usr/bin/env bash
# Measures the launcher's speed on this machine (not part of the tests):
#  (a) paired, interleaved runs of the Linux launcher starting a Java class
#      that prints and returns, against the JDK's own `java` starting the
#      same class with the same options; prints both medians and the median
#      of the per-pair ratios launcher/java;
#  (b) the launcher's own work before it creates the VM, measured in one
#      process (tests/benchmark), with 40 registered runtimes.
#
#   benchmark.sh [pairs]    (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
pairs="${1:-30}"
source scripts/benchmark-lib.sh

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
# The same VM options for both: a heap limit and the main thread's stack.
options=(-Xmx256m -Xss1m)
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
