# -Xss16m sizes the thread the VM is created on, and main runs there: its
# recursion goes deeper than on a thread of 4 MiB.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.StackDepth\r\nVirtual Machine Parameters=-Xint -Xss16m\r\n'
INI+=$'[Class Path]\r\nClass Path=classes\r\n'
ARGS=(4)
EXPECTED_STDOUT=$'main\'s thread goes deeper than a 4 MiB thread\n'
