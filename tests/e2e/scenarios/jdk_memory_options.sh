# Memory percentages reach the VM in kilobytes: with a maximum (or, for 0 %,
# a minimum) the result is the same on any machine with more than 160 MiB.
# Quotes are removed and the inner space kept; other options pass as written.
# (The VM leaves the class path option out of the list it reports.)
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.PrintVmArguments\r\n'
INI+=$'Virtual Machine Parameters=-Xmx50:0:64P  -Xms10:0:16p -Xss0:2P "-Dtarn.name=a b" -XX:+UseSerialGC\r\n'
INI+=$'[Class Path]\r\nClass Path=classes\r\n'
EXPECTED_STDOUT=$'-Xmx65536K\n-Xms16384K\n-Xss2048K\n-Dtarn.name=a b\n-XX:+UseSerialGC\n'
