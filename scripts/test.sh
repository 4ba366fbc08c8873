#!/usr/bin/env bash
# Installs what is missing, builds the three targets (host, win32, win64)
# and runs every test: natively for the host build, under Wine for the
# Windows builds. Then the host build's tests once more under the
# sanitizers (host-asan: all of them; host-tsan: those that start threads),
# and every fuzz target over its seeds and briefly beyond (fuzz, from the
# host-asan build; the long runs are scripts/fuzz.sh).
#
# The three product builds come first, because some tests use a sibling
# build's programs: the host's packer tests pack the Windows launchers, and
# the Windows builds pack a probe with the host's packer. The Windows
# suites then run in the background, where they mostly wait on Wine, while
# the sanitizer builds compile at a lower priority beside them. Each step's
# time is printed at the end.
set -uo pipefail
cd "$(dirname "$0")/.."

run_started=$SECONDS
timings=()
# timed LABEL COMMAND...: runs the command and notes how long it took.
timed() {
  local label=$1 started=$SECONDS status
  shift
  "$@"
  status=$?
  timings+=("$(printf '%-22s %5d s' "$label" $((SECONDS - started)))")
  return $status
}

timed install bash scripts/install-deps.sh all || exit 1

failed=()
# build PRESET [WRAPPER...]: configures and builds, the build run through
# WRAPPER (such as nice) when given.
build() {
  local preset=$1
  shift
  echo "=== build $preset"
  cmake --preset "$preset" >/dev/null && "$@" cmake --build --preset "$preset"
}
for preset in host win64 win32; do
  timed "build $preset" build "$preset" || failed+=("$preset (build)")
done

# The Windows suites, one after the other, each with its output in its
# build folder (printed below once they are done).
windows_suites() {
  local preset
  for preset in win64 win32; do
    if [[ " ${failed[*]} " == *" $preset (build) "* ]]; then
      continue
    fi
    local started=$SECONDS status=ok
    ctest --preset "$preset" >"build/$preset/test-output.log" 2>&1 || status=failed
    echo "$preset $status $((SECONDS - started))" >>"$windows_results"
  done
}
windows_results=$(mktemp)
trap 'rm -f "$windows_results"' EXIT
windows_suites &
windows_job=$!

for preset in host-asan host-tsan; do
  timed "build $preset" build "$preset" nice -n 10 ||
    failed+=("$preset (build)")
done

for preset in host host-asan host-tsan fuzz; do
  configure=$preset
  [ "$preset" = fuzz ] && configure=host-asan
  if [[ " ${failed[*]} " == *" $configure (build) "* ]]; then
    continue
  fi
  echo "=== test $preset"
  timed "test $preset" ctest --preset "$preset" || failed+=("$preset (tests)")
done

wait "$windows_job"
while read -r preset status seconds; do
  echo "=== test $preset (ran beside the steps above)"
  cat "build/$preset/test-output.log"
  timings+=("$(printf '%-22s %5d s' "test $preset" "$seconds")")
  [ "$status" = ok ] || failed+=("$preset (tests)")
done <"$windows_results"

echo "=== time taken"
printf '%s\n' "${timings[@]}"
printf '%-22s %5d s\n' "in all" $((SECONDS - run_started))

# Where the win32 tests could not run at all, the last lines say so.
no_32_bit=""
if reason=$(bash tests/wine/wow64-dlls.sh why-unavailable); then
  no_32_bit="win32: the tests that run the 32-bit launcher were skipped: this machine cannot run 32-bit Windows programs ($reason)"
fi
if [ ${#failed[@]} -ne 0 ]; then
  echo "failed: ${failed[*]}"
  [ -n "$no_32_bit" ] && echo "$no_32_bit"
  exit 1
fi
echo "every build passed its tests"
[ -n "$no_32_bit" ] && echo "$no_32_bit"
exit 0
