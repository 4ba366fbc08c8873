#!/usr/bin/env bash
# Copies a test program into a folder whose full path is longer than the
# system can name (more than PATH_MAX), and runs it with the given
# arguments, so that the program cannot learn its own path. It is started
# through a descriptor, from a short current directory, which the test
# framework needs.
#
#   run-from-long-path.sh PROGRAM [ARGUMENTS...]
set -eu
program="$1"
shift
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
cd "$top"
name=$(printf 'deep%.0s' {1..50})  # 200 characters a folder
for _ in $(seq 25); do
  mkdir "$name"
  cd "$name"
done
cp "$program" ./program
exec 3<program
cd "$top"
TARN_TEST_FROM_LONG_PATH=1 /proc/self/fd/3 "$@"
