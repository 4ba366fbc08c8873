# A non-daemon thread keeps the process alive after main has returned; the
# exit code is still 0.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.OutliveMain\r\n[Class Path]\r\nClass Path=classes\r\n'
EXPECTED_STDOUT=$'main returns\nworker done after main returned\n'
EXPECTED_EXIT=0
