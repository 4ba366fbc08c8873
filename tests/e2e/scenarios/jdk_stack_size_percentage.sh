# A stack size given as a share of memory is rewritten before the launcher
# reads it: 0 % with a 16 MiB minimum is -Xss16384K, deep enough to pass a
# 4 MiB thread.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.StackDepth\r\nVirtual Machine Parameters=-Xint -Xss0:16P\r\n'
INI+=$'[Class Path]\r\nClass Path=classes\r\n'
ARGS=(4)
EXPECTED_STDOUT=$'main\'s thread goes deeper than a 4 MiB thread\n'
