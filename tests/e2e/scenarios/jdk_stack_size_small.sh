# -Xss1m gives main's thread a small stack: its recursion does not go
# deeper than on a thread of 4 MiB (with -Xss16m it does, see
# jdk_stack_size_large).
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.StackDepth\r\nVirtual Machine Parameters=-Xint -Xss1m\r\n'
INI+=$'[Class Path]\r\nClass Path=classes\r\n'
ARGS=(4)
EXPECTED_STDOUT=$'main\'s thread goes not deeper than a 4 MiB thread\n'
