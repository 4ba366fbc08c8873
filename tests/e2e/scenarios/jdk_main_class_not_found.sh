# A main class that the class path does not hold: the VM describes the
# NoClassDefFoundError (its "at" lines are the JDK's own and differ between
# versions), then message 215 names the class as it was looked up. With the
# streams left on the console the whole description is on standard error;
# with both files configured the message still comes on the console.
CASES=(streams_on_console streams_in_files)
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.Missing\r\n[Class Path]\r\nClass Path=classes\r\n'
EXPECTED_STDOUT=$'Error: Could not find the main class tarn/fixtures/Missing.\n \n'
unset EXPECTED_STDERR
EXPECTED_EXIT=255
case "$CASE" in
  streams_on_console)
    verify() {
      head -n 2 stderr | diff - <(printf '%s\n' 'Exception in thread "main" java.lang.NoClassDefFoundError: tarn/fixtures/Missing' \
        'Caused by: java.lang.ClassNotFoundException: tarn.fixtures.Missing') &&
        [ "$(tail -n +3 stderr | grep -vc $'^\tat ')" -eq 0 ] &&
        [ "$(tail -n +3 stderr | wc -l)" -gt 0 ]
    }
    ;;
  streams_in_files)
    INI+=$'[Application]\r\nOutput File=out.txt\r\nError File=err.txt\r\n'
    verify() {
      # The VM writes the first words of a description itself and the rest
      # through System.err, which now goes to err.txt.
      [ "$(cat stderr)" = 'Exception in thread "main" ' ] &&
        tr -d '\r' <err.txt | head -n 2 | diff - <(printf '%s\n' 'java.lang.NoClassDefFoundError: tarn/fixtures/Missing' \
          'Caused by: java.lang.ClassNotFoundException: tarn.fixtures.Missing') &&
        [ "$(tr -d '\r' <err.txt | tail -n +3 | grep -vc $'^\tat ')" -eq 0 ] &&
        [ ! -s out.txt ]
    }
    ;;
esac
