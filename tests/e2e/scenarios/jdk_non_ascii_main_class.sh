# A main class whose name is not ASCII is found and run.
RUNTIME=jdk
CLASSES=1
RUN_ENVIRONMENT=(LC_ALL=C.UTF-8)
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.Grüße\r\n[Class Path]\r\nClass Path=classes\r\n'
EXPECTED_STDOUT=$'Grüße from Grüße\n'
