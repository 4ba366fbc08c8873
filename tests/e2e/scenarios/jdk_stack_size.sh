# -Xss sizes the thread the VM is created on, and main runs there: its
# recursion goes deeper than on a thread of 4 MiB with -Xss16m, and not
# with -Xss1m. A share of memory is rewritten before the launcher reads it:
# 0 % with a 16 MiB minimum is -Xss16384K, deep enough to pass 4 MiB.
CASES=(xss16m xss1m percentage)
RUNTIME=jdk
CLASSES=1
case "$CASE" in
  xss16m) stack=-Xss16m relation=deeper ;;
  xss1m) stack=-Xss1m relation='not deeper' ;;
  percentage) stack=-Xss0:16P relation=deeper ;;
esac
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.StackDepth\r\n'
INI+="Virtual Machine Parameters=-Xint $stack"$'\r\n[Class Path]\r\nClass Path=classes\r\n'
ARGS=(4)
EXPECTED_STDOUT="main's thread goes $relation than a 4 MiB thread
"
