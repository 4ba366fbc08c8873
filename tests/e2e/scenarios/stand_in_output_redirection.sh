# [Application] Output File and Error File reach the VM as the names of the
# files System.out and System.err are set to (expanded, in the system's
# spelling); the files are created afresh and the program's lines go
# there. A file that cannot be created leaves its stream on the console
# with the VM's description printed, and the launcher's own messages stay
# on the console whatever is redirected.
CASES=(both output_only missing_folder missing_class)
RUNTIME=stand-in
crlf=$'\r\n'
main_class=standin.Prints
out="$NATIVE_WORK${SEP}out.txt"
err="$NATIVE_WORK${SEP}err.txt"
application="[Application]${crlf}"
case "$CASE" in
  both|missing_class)
    application+="Output File=$out${crlf}Error File=$err${crlf}"
    ;;
  output_only)
    # A reference to the environment is expanded.
    application+="Output File=%STAND_IN_LOGS%${SEP}out.txt${crlf}"
    RUN_ENVIRONMENT=("STAND_IN_LOGS=$NATIVE_WORK")
    ;;
  missing_folder)
    out="$NATIVE_WORK${SEP}missing${SEP}out.txt"
    application+="Output File=$out${crlf}"
    ;;
esac
[ "$CASE" = missing_class ] && main_class=standin.Missing
INI="$application[Java Runtime Environment]${crlf}Main Class=$main_class${crlf}[Class Path]${crlf}Class Path=app.jar${crlf}"
RECORD_KINDS="setOut setErr main"
printed_out=$'standin.Prints on System.out\n'
printed_err=$'standin.Prints on System.err\n'

# An existing file is emptied, not appended to.
setup() { printf 'left from before\n' > out.txt; }
file_is() {
  if [ "$(cat "$1"; printf x)" != "${2}x" ]; then
    echo "$1 holds:"; od -c "$1" | head -10
    return 1
  fi
}
case "$CASE" in
  both)
    EXPECTED_RECORD="setOut $out
setErr $err
main standin/Prints
"
    verify() { file_is out.txt "$printed_out" && file_is err.txt "$printed_err"; }
    ;;
  output_only)
    EXPECTED_STDERR="$printed_err"
    EXPECTED_RECORD="setOut $out
main standin/Prints
"
    verify() { file_is out.txt "$printed_out" && [ ! -e err.txt ]; }
    ;;
  missing_folder)
    EXPECTED_STDOUT="$printed_out"
    EXPECTED_STDERR="Exception in thread \"main\" java.io.FileNotFoundException: $out (cannot be opened)
	at java.io.FileOutputStream.<init>(FileOutputStream.java)
$printed_err"
    EXPECTED_RECORD=$'main standin/Prints\n'
    verify() { file_is out.txt $'left from before\n'; }
    ;;
  missing_class)
    # The VM describes the missing class on System.err, now the error file;
    # only its first words, which it writes itself, stay on the console.
    EXPECTED_STDOUT=$'Error: Could not find the main class standin/Missing.\n \n'
    EXPECTED_STDERR='Exception in thread "main" '
    EXPECTED_EXIT=255
    EXPECTED_RECORD="setOut $out
setErr $err
"
    verify() {
      file_is out.txt "" &&
        file_is err.txt $'java.lang.NoClassDefFoundError: standin/Missing\n'
    }
    ;;
esac
