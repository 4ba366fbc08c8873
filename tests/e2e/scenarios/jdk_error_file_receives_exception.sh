# With Error File set, the description of the exception that ends main goes
# where System.err goes; only the VM's own first words stay on the console.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.ThrowFromMain\r\n[Class Path]\r\nClass Path=classes\r\n'
INI+=$'[Application]\r\nError File=err.txt\r\n'
EXPECTED_STDOUT=$'main runs\n'
EXPECTED_STDERR='Exception in thread "main" '
verify() {
  [ "$(tr -d '\r' <err.txt; printf x)" = $'java.lang.IllegalStateException: thrown by main\n\tat tarn.fixtures.ThrowFromMain.main(ThrowFromMain.java:7)\nx' ]
}
