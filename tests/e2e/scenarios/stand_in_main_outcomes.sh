# How the run of the main class ends, one case per row of the failure
# table: what is printed (the VM's descriptions on standard error, the
# launcher's messages on standard output), the exit code, and what the VM
# was asked. The thread detaches on every path that reaches main, and the
# VM is destroyed whenever it was created, except after System.exit.
CASES=(returns throws throws_with_failure_check no_main quiet_no_main missing_class exits detach_fails)
RUNTIME=stand-in
crlf=$'\r\n'
failure_check=No
case "$CASE" in
  returns) main_class=standin.Returns ;;
  throws) main_class=standin.Throws ;;
  throws_with_failure_check) main_class=standin.Throws; failure_check=Yes ;;
  no_main) main_class=standin.NoMain ;;
  quiet_no_main) main_class=standin.QuietNoMain ;;
  missing_class) main_class=standin.Missing ;;
  exits) main_class=standin.Exits; ARGS=(42) ;;
  detach_fails) main_class=standin.DetachFails ;;
esac
INI="[Application]${crlf}Failure Check=$failure_check${crlf}"
INI+="[Java Runtime Environment]${crlf}Main Class=$main_class${crlf}[Class Path]${crlf}Class Path=app.jar${crlf}"
RECORD_KINDS="main printStackTrace exit detach destroy"
thrown=$'Exception in thread "main" java.lang.IllegalStateException: thrown by standin.Throws\n\tat standin.Throws.main(Throws.java:3)\n'
case "$CASE" in
  returns)
    EXPECTED_RECORD=$'main standin/Returns\ndetach\ndestroy\n'
    ;;
  throws)
    EXPECTED_STDERR="$thrown"
    EXPECTED_RECORD=$'main standin/Throws\ndetach\ndestroy\n'
    ;;
  throws_with_failure_check)
    # The report is rendered by the exception's own printStackTrace, once,
    # into memory: the description is still printed only once.
    EXPECTED_STDERR="$thrown"
    EXPECTED_RECORD=$'main standin/Throws\nprintStackTrace java/lang/IllegalStateException\ndetach\ndestroy\n'
    ;;
  no_main)
    EXPECTED_STDERR=$'Exception in thread "main" java.lang.NoSuchMethodError: main\n'
    EXPECTED_EXIT=255
    EXPECTED_RECORD=$'detach\ndestroy\n'
    ;;
  quiet_no_main)
    EXPECTED_STDOUT=$'Error: No main method found in specified class.\n \n'
    EXPECTED_EXIT=255
    EXPECTED_RECORD=$'detach\ndestroy\n'
    ;;
  missing_class)
    EXPECTED_STDERR=$'Exception in thread "main" java.lang.NoClassDefFoundError: standin/Missing\n'
    EXPECTED_STDOUT=$'Error: Could not find the main class standin/Missing.\n \n'
    EXPECTED_EXIT=255
    EXPECTED_RECORD=$'detach\ndestroy\n'
    ;;
  exits)
    EXPECTED_EXIT=42
    EXPECTED_RECORD=$'main standin/Exits\nexit 42\n'
    ;;
  detach_fails)
    EXPECTED_EXIT=255
    EXPECTED_RECORD=$'main standin/DetachFails\ndetach\ndestroy\n'
    ;;
esac
