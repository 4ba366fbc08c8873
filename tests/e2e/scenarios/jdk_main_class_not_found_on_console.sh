# A main class that the class path does not hold, with the streams left on
# the console: the whole description on standard error, then message 215.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.Missing\r\n[Class Path]\r\nClass Path=classes\r\n'
EXPECTED_STDOUT=$'Error: Could not find the main class tarn/fixtures/Missing.\n \n'
unset EXPECTED_STDERR
EXPECTED_EXIT=255
verify() {
  head -n 2 stderr | diff - <(printf '%s\n' 'Exception in thread "main" java.lang.NoClassDefFoundError: tarn/fixtures/Missing' \
    'Caused by: java.lang.ClassNotFoundException: tarn.fixtures.Missing') &&
    [ "$(tail -n +3 stderr | grep -vc $'^\tat ')" -eq 0 ] &&
    [ "$(tail -n +3 stderr | wc -l)" -gt 0 ]
}
