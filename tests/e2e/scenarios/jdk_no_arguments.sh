# No arguments at all: main gets an empty array, not null.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.PrintArguments\r\n[Class Path]\r\nClass Path=classes\r\n'
EXPECTED_STDOUT=$'count 0\n'
