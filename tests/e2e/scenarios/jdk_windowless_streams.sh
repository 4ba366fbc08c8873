# The windowless launcher (tarnw.exe, put in the console launcher's place)
# opens no console, and the program's System.out and System.err go where
# the inherited handles point, as with javaw.exe: here the files the test
# redirects them to, or "Output File" and "Error File" as with tarn.exe.
WINDOWS_ONLY=yes
CASES=(redirected output_files)
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.WriteBothStreams\r\n[Class Path]\r\nClass Path=classes\r\n'
case "$CASE" in
  redirected)
    EXPECTED_STDOUT=$'to standard output\n'
    EXPECTED_STDERR=$'to standard error\n'
    ;;
  output_files)
    INI+=$'[Application]\r\nOutput File=out.txt\r\nError File=err.txt\r\n'
    verify() {
      [ "$(tr -d '\r' <out.txt; printf x)" = $'to standard output\nx' ] &&
        [ "$(tr -d '\r' <err.txt; printf x)" = $'to standard error\nx' ]
    }
    ;;
esac
setup() {
  local windowless
  windowless="$(dirname "$launcher")/tarnw.exe"
  [ -f "$windowless" ] || { echo "no tarnw.exe beside $launcher"; return 1; }
  cp "$windowless" tool.exe
}
