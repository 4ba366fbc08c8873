#!/usr/bin/env bash
# Runs the guard program through the Wine runner and fails, saying that the
# runner does not work, unless it prints its line and exits with 7. Every
# other Windows test depends on this one, so that none can pass without
# having run.
#
#   check-runner.sh KIND GUARD RUNNER...    (KIND: 32-bit or 64-bit)
set -u
kind="$1" guard="$2"
shift 2
expected_line="tarn runner guard: running"

output=$("$@" "$guard" 2>&1)
status=$?
if [ "$status" -eq 77 ] && grep -q '^skipped:' <<<"$output"; then
  echo "$output"
  exit 77
fi
if [ "$status" -eq 7 ] && [ "$(tr -d '\r' <<<"$output")" = "$expected_line" ]; then
  echo "ok: the $kind runner runs $kind programs"
  exit 0
fi
echo "FAIL: the $kind Wine runner is not working: the guard program should print"
echo "  \"$expected_line\" and exit with 7; it exited with $status and printed:"
sed 's/^/  | /' <<<"$output"
if [ "$kind" = 32-bit ]; then
  echo "32-bit programs need the 32-bit Wine DLLs: see \"32-bit runs\" in README.md (scripts/install-deps.sh all puts them in place)."
fi
exit 1
