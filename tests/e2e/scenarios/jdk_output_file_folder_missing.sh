# An Output File in a folder that does not exist: the VM describes the
# FileNotFoundException, and the program runs with its output on the
# console. The Error File is set up all the same.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.WriteBothStreams\r\n[Class Path]\r\nClass Path=classes\r\n'
INI+=$'[Application]\r\nOutput File=missing/out.txt\r\nError File=err.txt\r\n'
EXPECTED_STDOUT=$'to standard output\n'
unset EXPECTED_STDERR
verify() {
  # System.err still goes to the console when the description is printed.
  # The system's reason follows the name in its own words.
  [[ "$(head -n 1 stderr)" == "Exception in thread \"main\" java.io.FileNotFoundException: missing${SEP}out.txt ("*")" ]] &&
    [ "$(tail -n +2 stderr | grep -vc $'^\tat ')" -eq 0 ] &&
    [ "$(tail -n +2 stderr | wc -l)" -gt 0 ] &&
    [ ! -e missing ] &&
    [ "$(tr -d '\r' <err.txt; printf x)" = $'to standard error\nx' ]
}
