#!/usr/bin/env bash
# Runs the given command with a fixed set of extra arguments outside any one
# ANSI code page that the ArgumentsOutsideTheCodePage test looks for, in
# UTF-8 whatever the locale: 表, "ソ x表", Дмитрий, 😀é and 陈.
exec "$@" --tarn-wide-marker \
  $'\xe8\xa1\xa8' \
  $'\xe3\x82\xbd\x20\x78\xe8\xa1\xa8' \
  $'\xd0\x94\xd0\xbc\xd0\xb8\xd1\x82\xd1\x80\xd0\xb8\xd0\xb9' \
  $'\xf0\x9f\x98\x80\xc3\xa9' \
  $'\xe9\x99\x88'
