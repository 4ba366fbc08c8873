#!/usr/bin/env bash
# Usage: scripts/fuzz.sh [SECONDS [RUNS]]
#
# Builds the fuzz targets (the `fuzz` build preset, in the host-asan build)
# and runs every fuzz target for SECONDS (60 when
# not given), or until it has run RUNS inputs when that comes first, with
# the dictionary, folders and options its ctest test has
# (tests/fuzz/CMakeLists.txt): new corpus entries go to the target's work
# corpus in the build folder, the corpus kept in the repository is only
# read, and crashing inputs land in its findings folder. TARN_FUZZ_JOBS
# targets run at once (one per processor when not set). Prints a table per
# target and exits non-zero when any target found something or failed to
# run.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
runs=${2:-}
jobs=${TARN_FUZZ_JOBS:-$(nproc)}
if [[ ! $seconds =~ ^[0-9]+$ ]] || ((seconds == 0)) || [[ -n $runs && ! $runs =~ ^[1-9][0-9]*$ ]] ||
  [[ ! $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [SECONDS [RUNS]]  (TARN_FUZZ_JOBS: targets at once)" >&2
  exit 2
fi

cmake --preset host-asan >/dev/null && cmake --build --preset fuzz -j2 || exit 1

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

# One target's run; its table row goes to the file named by $2, with
# "found" or "failed" after it when it did not end cleanly.
run_target() {
  local name=$1 row_file=$2
  shift 2
  local command=() findings="" corpus="" argument
  for argument in "$@"; do
    case $argument in
      -max_total_time=*) argument="-max_total_time=$seconds" ;;
      -artifact_prefix=*) findings=${argument#-artifact_prefix=} ;;
      -*) ;;
      *) [[ ${#command[@]} -gt 0 && -z $corpus ]] && corpus=$argument ;;
    esac
    command+=("$argument")
  done
  [[ -n $runs ]] && command+=("-runs=$runs")
  findings=${findings%/}
  mkdir -p "$findings" "$corpus"
  local log
  log=$(dirname "$findings")/last-run.log
  echo "=== fuzz_$name for ${seconds}s${runs:+ or $runs runs} (log: $log)"
  # The run's own exit code says only whether it stopped early; what it
  # found is counted in its findings folder below.
  "${command[@]}" >"$log" 2>&1
  local code=$?

  local executions progress cov ft entries found result=ok
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  progress=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$progress")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$progress")
  entries=$(find "$corpus" -maxdepth 1 -type f | wc -l)
  found=$(find "$findings" -maxdepth 1 -type f | wc -l)
  if ((found > 0)); then
    result=FOUND
  elif ((code != 0)); then
    result="exit $code"
  fi
  printf '%-24s %12s %8s %8s %8s %9s  %s\n' "$name" "${executions:-?}" "${cov:-?}" "${ft:-?}" \
    "$entries" "$found" "$result" >"$row_file"
}

rows=$(mktemp -d)
trap 'rm -rf "$rows"' EXIT
while IFS=$'\t' read -r -a fields; do
  while (($(jobs -rp | wc -l) >= jobs)); do
    wait -n
  done
  run_target "${fields[0]}" "$rows/${fields[0]}" "${fields[@]:1}" &
done <<<"$tests"
wait

echo
printf '%-24s %12s %8s %8s %8s %9s  %s\n' target executions cov ft corpus findings result
cat "$rows"/*
# A row that does not end in "ok" found something or failed.
! grep -qv ' ok$' "$rows"/*
