#!/usr/bin/env bash
# Installs what is missing, builds the three targets (host, win32, win64)
# and runs every test: natively for the host build, under Wine for the
# Windows builds. Then the host build's tests once more under the
# sanitizers (host-asan: all of them; host-tsan: those that start threads),
# and every fuzz target over its seeds and briefly beyond (fuzz; the long
# runs are scripts/fuzz.sh). All builds come first, because some tests use a
# sibling build's programs: the host's packer tests pack the Windows
# launchers, and the Windows builds pack a probe with the host's packer.
set -uo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh all || exit 1

failed=()
built=()
for preset in host win32 win64 host-asan host-tsan fuzz; do
  echo "=== build $preset"
  if cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset"; then
    built+=("$preset")
  else
    failed+=("$preset (build)")
  fi
done
for preset in "${built[@]}"; do
  echo "=== test $preset"
  ctest --preset "$preset" || failed+=("$preset (tests)")
done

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
