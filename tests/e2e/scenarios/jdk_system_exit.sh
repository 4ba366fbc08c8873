# System.exit ends the process from inside the VM with the status it gives.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.ExitWithSeven\r\n[Class Path]\r\nClass Path=classes\r\n'
EXPECTED_STDOUT=$'exiting with 7\n'
EXPECTED_EXIT=7
