# An empty Class Path: message 209, no VM, nothing on standard error.
RUNTIME=jdk
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.PrintArguments\r\n[Class Path]\r\nClass Path=\r\n'
EXPECTED_STDOUT=$'Error: Java Class Path was not specified in INI file. \n'
EXPECTED_EXIT=255
