# The program runs in the folder the launcher was started from, and a
# relative class path is taken from there; with "Override WorkingDir=Yes"
# it runs in the launcher's own folder instead, wherever it was started.
CASES=(as_started override)
RUNTIME=jdk
CLASSES=1
START_FOLDER=elsewhere
crlf=$'\r\n'
INI="[Java Runtime Environment]${crlf}Main Class=tarn.fixtures.PrintWorkingFolder${crlf}"
case "$CASE" in
  as_started)
    INI+="[Class Path]${crlf}Class Path=..${SEP}classes${crlf}"
    EXPECTED_STDOUT="working folder $NATIVE_WORK${SEP}elsewhere"$'\n'
    ;;
  override)
    INI+="[Class Path]${crlf}Class Path=classes${crlf}[Application]${crlf}Override WorkingDir=Yes${crlf}"
    EXPECTED_STDOUT="working folder $NATIVE_WORK"$'\n'
    ;;
esac
setup() { mkdir elsewhere; }
