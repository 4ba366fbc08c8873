# Output File and Error File receive the program's streams; a file that
# exists already is emptied first. The console stays silent.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.WriteBothStreams\r\n[Class Path]\r\nClass Path=classes\r\n'
INI+=$'[Application]\r\nOutput File=out.txt\r\nError File=logs/err.txt\r\n'
setup() {
  mkdir logs &&
    printf 'left over from an earlier run, longer than what comes now\n' > out.txt &&
    printf 'left over from an earlier run, longer than what comes now\n' > logs/err.txt
}
verify() {
  [ "$(tr -d '\r' <out.txt; printf x)" = $'to standard output\nx' ] &&
    [ "$(tr -d '\r' <logs/err.txt; printf x)" = $'to standard error\nx' ]
}
