#!/usr/bin/env bash
# Copies a test program into a folder named outside any one ANSI code page,
# "Дмитрий 陈 😀" (in UTF-8 whatever the locale), and runs it from there
# through the runner, so that the program's own path is so named; the
# ExecutablePathOutsideTheCodePage test looks for it.
#
#   run-from-wide-folder.sh RUNNER PROGRAM [ARGUMENTS...]
set -eu
runner="$1"
program="$2"
shift 2
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
folder="$top/"$'\xd0\x94\xd0\xbc\xd0\xb8\xd1\x82\xd1\x80\xd0\xb8\xd0\xb9\x20\xe9\x99\x88\x20\xf0\x9f\x98\x80'
mkdir "$folder"
cp "$program" "$folder/"
TARN_TEST_WIDE_FOLDER=1 "$runner" "$folder/$(basename "$program")" "$@"
