# Output File set and Error File not: standard output goes to the file,
# standard error stays on the console.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.WriteBothStreams\r\n[Class Path]\r\nClass Path=classes\r\n'
INI+=$'[Application]\r\nOutput File=out.txt\r\n'
EXPECTED_STDERR=$'to standard error\n'
verify() {
  [ "$(tr -d '\r' <out.txt; printf x)" = $'to standard output\nx' ]
}
