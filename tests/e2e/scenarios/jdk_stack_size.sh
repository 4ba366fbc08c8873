# -Xss sizes the thread the VM is created on, and main runs there: its
# recursion goes deeper than on a thread of 4 MiB with -Xss16m, and not
# with -Xss1m. A share of memory is rewritten before the launcher reads it:
# 0 % with a 16 MiB minimum is -Xss16384K, deep enough to pass 4 MiB. With
# -Xss512m the stack is reserved, not committed, and all of it is there:
# main recurses a million frames deep, far past any default stack.
CASES=(xss16m xss1m percentage xss512m)
RUNTIME=jdk
CLASSES=1
class=StackDepth
ARGS=(4)
case "$CASE" in
  xss16m) stack=-Xss16m relation=deeper ;;
  xss1m) stack=-Xss1m relation='not deeper' ;;
  percentage) stack=-Xss0:16P relation=deeper ;;
  xss512m) stack=-Xss512m class=DeepRecursion ARGS=(1000000) ;;
esac
INI="[Java Runtime Environment]"$'\r\n'"Main Class=tarn.fixtures.$class"$'\r\n'
INI+="Virtual Machine Parameters=-Xint $stack"$'\r\n[Class Path]\r\nClass Path=classes\r\n'
if [ "$class" = StackDepth ]; then
  EXPECTED_STDOUT="main's thread goes $relation than a 4 MiB thread
"
else
  EXPECTED_STDOUT="reached a depth of ${ARGS[0]}
"
fi
