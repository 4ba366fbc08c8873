# Output File and Error File receive the program's streams; a stream whose
# file is not set stays on the console.
CASES=(both_files_emptied_first output_file_only output_folder_missing)
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.WriteBothStreams\r\n[Class Path]\r\nClass Path=classes\r\n'
case "$CASE" in
  both_files_emptied_first)
    # A file that exists already is emptied first. The console stays silent.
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
    ;;
  output_file_only)
    INI+=$'[Application]\r\nOutput File=out.txt\r\n'
    EXPECTED_STDERR=$'to standard error\n'
    verify() {
      [ "$(tr -d '\r' <out.txt; printf x)" = $'to standard output\nx' ]
    }
    ;;
  output_folder_missing)
    # An Output File in a folder that does not exist: the VM describes the
    # FileNotFoundException, and the program runs with its output on the
    # console. The Error File is set up all the same.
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
    ;;
esac
