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

# Seconds, from the shell's own clock (no process is started to read it).
elapsed() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  local end=$EPOCHREALTIME
  echo "$start $end" | awk '{ printf "%.6f\n", $2 - $1 }'
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

: > a.times; : > b.times; : > ratios
# Alternate which of the two goes first, so that neither always runs on a
# cache the other has just warmed.
for ((i = 0; i < pairs; i++)); do
  if ((i % 2)); then
    b=$(elapsed "${java[@]}"); a=$(elapsed "${launcher[@]}")
  else
    a=$(elapsed "${launcher[@]}"); b=$(elapsed "${java[@]}")
  fi
  echo "$a" >> a.times; echo "$b" >> b.times
  echo "$a $b" | awk '{ printf "%.6f\n", $1 / $2 }' >> ratios
done

cd - >/dev/null
echo "(a) $pairs interleaved pairs, runtime $jdk"
printf '    launcher median: %.1f ms\n' "$(median < "$app/a.times" | awk '{ print $1 * 1000 }')"
printf '    java median:     %.1f ms\n' "$(median < "$app/b.times" | awk '{ print $1 * 1000 }')"
printf '    median ratio launcher/java: %.3f (target: at most 1.02)\n' "$(median < "$app/ratios")"
echo "(b) before the VM is created (target: under 0.5 ms per launch)"
build/host/tests/benchmark/tarn_launch_benchmark | sed 's/^/    /'
