# A main that throws: the VM describes the exception and the launch still
# ends with 0.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.ThrowFromMain\r\n[Class Path]\r\nClass Path=classes\r\n'
EXPECTED_STDOUT=$'main runs\n'
EXPECTED_STDERR=$'Exception in thread "main" java.lang.IllegalStateException: thrown by main\n\tat tarn.fixtures.ThrowFromMain.main(ThrowFromMain.java:7)\n'
EXPECTED_EXIT=0
