#!/usr/bin/env bash
# Usage: scripts/fuzz.sh [SECONDS]
#
# Builds the `fuzz` preset and runs every fuzz target for SECONDS (60 when
# not given), one at a time, with the dictionary, folders and options its
# ctest test has (tests/fuzz/CMakeLists.txt): new corpus entries go to the
# target's work corpus in the build folder, the seeds are only read, and
# crashing inputs land in its findings folder. Prints a table per target
# and exits non-zero when any target found something or failed to run.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if [[ ! $seconds =~ ^[0-9]+$ ]] || ((seconds == 0)); then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi

cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j2 || exit 1

# Each fuzz test's command, one line each: the test's name, then its
# arguments, tab-separated. Taken from ctest, so that a target added to
# tests/fuzz/CMakeLists.txt is run without a change here.
tests=$(ctest --preset fuzz --show-only=json-v1 | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    if test["name"].startswith("fuzz."):
        print("\t".join([test["name"][len("fuzz."):]] + test["command"]))
') || exit 1
if [[ -z $tests ]]; then
  echo "no fuzz targets found" >&2
  exit 1
fi

rows=()
status=0
while IFS=$'\t' read -r -a fields; do
  name=${fields[0]}
  command=()
  findings=""
  corpus=""
  for argument in "${fields[@]:1}"; do
    case $argument in
      -max_total_time=*) argument="-max_total_time=$seconds" ;;
      -artifact_prefix=*) findings=${argument#-artifact_prefix=} ;;
      -*) ;;
      *) [[ ${#command[@]} -gt 0 && -z $corpus ]] && corpus=$argument ;;
    esac
    command+=("$argument")
  done
  findings=${findings%/}
  mkdir -p "$findings" "$corpus"
  log=$(dirname "$findings")/last-run.log
  echo "=== fuzz_$name for ${seconds}s (log: $log)"
  # The run's own exit code says only whether it stopped early; what it
  # found is counted in its findings folder below.
  "${command[@]}" >"$log" 2>&1
  code=$?

  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  progress=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$progress")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$progress")
  entries=$(find "$corpus" -maxdepth 1 -type f | wc -l)
  found=$(find "$findings" -maxdepth 1 -type f | wc -l)
  result=ok
  if ((found > 0)); then
    result=FOUND
    status=1
  elif ((code != 0)); then
    result="exit $code"
    status=1
  fi
  rows+=("$(printf '%-24s %12s %8s %8s %8s %9s  %s' "$name" "${executions:-?}" "${cov:-?}" "${ft:-?}" \
    "$entries" "$found" "$result")")
done <<<"$tests"

echo
printf '%-24s %12s %8s %8s %8s %9s  %s\n' target executions cov ft corpus findings result
printf '%s\n' "${rows[@]}"
exit $status
