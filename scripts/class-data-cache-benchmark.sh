#!/usr/bin/env bash
# Measures the class-data cache ("Class Data Cache=yes") on this machine (not
# part of the tests): the Linux launcher with the cache against the JDK's own
# `java` with the same class path (a JAR) and options, in paired, interleaved
# runs, for a small program (tarn.fixtures.PrintArguments) and one that loads
# over 3,000 of the JDK's classes (tarn.fixtures.LoadsManyClasses):
#  first run: the launcher's cache is emptied before each of its runs, so
#             each one creates the archive as the VM ends;
#  cached:    after one run that creates the archive, every run uses it.
# Prints both medians and the median of the per-pair ratios launcher/java.
#
#   class-data-cache-benchmark.sh [pairs [jdk]]    (default 30)
#
# The cache needs Java 19 or later. The JDK is the one given (or named by
# TARN_BENCH_JDK), else javac's when it is recent enough, else the newest
# such JDK beside javac's.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs="${1:-30}"
requested_jdk="${2:-${TARN_BENCH_JDK:-}}"
source scripts/benchmark-lib.sh

fail() {
  echo "class-data-cache-benchmark.sh: $*" >&2
  exit 1
}

# The feature release of the Java home $1, from its release file ("1.8.0_x"
# is 8, "21.0.2" is 21), or nothing.
java_feature() {
  local version
  version=$(sed -n 's/^JAVA_VERSION="\(.*\)"$/\1/p' "$1/release" 2>/dev/null) || return 0
  version=${version#1.}
  echo "${version%%[!0-9]*}"
}

# Whether $1 is a JDK of Java 19 or later with what this script uses.
recent_jdk() {
  local feature
  feature=$(java_feature "$1")
  [ -n "$feature" ] && ((feature >= 19)) && [ -x "$1/bin/java" ] && [ -x "$1/bin/jar" ] &&
    [ -f "$1/lib/server/libjvm.so" ]
}

find_jdk() {
  if [ -n "$requested_jdk" ]; then
    recent_jdk "$requested_jdk" || fail "$requested_jdk is not a JDK of Java 19 or later"
    readlink -f "$requested_jdk"
    return
  fi
  local javac javac_jdk candidate best="" best_feature=0 feature
  javac=$(command -v javac) || fail "no javac, and no JDK given (argument or TARN_BENCH_JDK)"
  javac_jdk=$(dirname "$(dirname "$(readlink -f "$javac")")")
  if recent_jdk "$javac_jdk"; then
    echo "$javac_jdk"
    return
  fi
  for candidate in "$(dirname "$javac_jdk")"/*/; do
    candidate=$(readlink -f "$candidate")
    recent_jdk "$candidate" || continue
    feature=$(java_feature "$candidate")
    if ((feature > best_feature)); then
      best=$candidate best_feature=$feature
    fi
  done
  [ -n "$best" ] || fail "javac's JDK ($javac_jdk) is older than Java 19 and none beside it is recent enough; give one (argument or TARN_BENCH_JDK)"
  echo "$best"
}

jdk=$(find_jdk)

bash scripts/install-deps.sh host
cmake --preset host >/dev/null
cmake --build --preset host --target tarn tarn_java_fixtures >/dev/null

app=$(mktemp -d)
trap 'rm -rf "$app"' EXIT
cp build/host/tarn "$app/bench"
# A folder on the class path turns the cache off, so the classes go in a JAR.
"$jdk/bin/jar" --create --file "$app/fixtures.jar" -C build/host/tests/java-classes .
ln -s "$jdk" "$app/jre"
mkdir "$app/registry"
cd "$app"
# An empty registry stand-in: the launcher takes the runtime beside it. The
# cache goes in a folder of this run's own.
export TARN_REGISTRY="$app/registry" XDG_CACHE_HOME="$app/cache"
# The same VM options for both: a heap limit and the main thread's stack.
options=(-Xmx256m -Xss1m)

launcher=()
java=()
time_launcher() { elapsed "${launcher[@]}"; }
time_launcher_without_cache() {
  rm -rf "$XDG_CACHE_HOME"
  elapsed "${launcher[@]}"
}
time_java() { elapsed "${java[@]}"; }

# The archive the launcher's VM wrote, if any.
archive() {
  find "$XDG_CACHE_HOME" -type f -name '*.jsa' 2>/dev/null | head -n 1
}

cache_failed=0

# measure MAIN_CLASS CACHED_TARGET ARGUMENTS...
measure() {
  local main_class=$1 cached_target=$2
  shift 2
  printf '[Java Runtime Environment]\r\nMain Class=%s\r\nVirtual Machine Parameters=%s\r\nClass Data Cache=yes\r\n[Class Path]\r\nClass Path=fixtures.jar\r\n' \
    "$main_class" "${options[*]}" > bench.ini
  launcher=(./bench "$@")
  java=("$jdk/bin/java" "${options[@]}" -cp fixtures.jar "$main_class" "$@")

  echo "$main_class: $pairs interleaved pairs each, runtime $jdk"
  rm -rf "$XDG_CACHE_HOME"
  local by_launcher by_java
  by_launcher=$("${launcher[@]}") || fail "$main_class: the launcher ended with $?"
  by_java=$("${java[@]}") || fail "$main_class: java ended with $?"
  [ "$by_launcher" = "$by_java" ] || fail "$main_class: the launcher and java print different things"
  if [ -z "$(archive)" ]; then
    echo "    !!! THE CLASS-DATA CACHE DID NOT WORK: the launcher's run left no archive under $XDG_CACHE_HOME."
    echo "    !!! Nothing measured for $main_class."
    cache_failed=1
    return
  fi

  echo "  first run (the launcher's cache emptied before each of its runs, so each creates the archive)"
  interleaved_pairs "$pairs" "$app" time_launcher_without_cache time_java
  report_pairs "$app" launcher java "at most 1.02"

  rm -rf "$XDG_CACHE_HOME"
  "${launcher[@]}" >/dev/null || fail "$main_class: the warming run ended with $?"
  local file
  file=$(archive)
  if [ -z "$file" ]; then
    echo "    !!! THE CLASS-DATA CACHE DID NOT WORK: the warming run left no archive under $XDG_CACHE_HOME."
    echo "    !!! No cached figures for $main_class."
    cache_failed=1
    return
  fi
  echo "  cached (after one warming run; archive ${file#"$app"/}, $(stat -c %s "$file" | awk '{ printf "%.1f", $1 / 1048576 }') MB)"
  interleaved_pairs "$pairs" "$app" time_launcher time_java
  report_pairs "$app" launcher java "$cached_target"
}

measure tarn.fixtures.PrintArguments "at most 1.00" one two
measure tarn.fixtures.LoadsManyClasses "at most 0.80"
if ((cache_failed)); then
  echo "class-data-cache-benchmark.sh: the cache did not work, see above" >&2
  exit 1
fi
