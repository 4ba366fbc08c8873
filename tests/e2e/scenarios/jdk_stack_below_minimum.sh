# A -Xss far below the VM's own minimum: the VM thread still gets a stack
# the VM can start on, so the VM refuses the option with its own line and
# the launcher reports the failed creation (message 203) and ends with -1.
# On a 20 KiB thread the VM crashed the process before it could say why.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.StackDepth\r\n'
INI+=$'Virtual Machine Parameters=-Xss20k\r\n[Class Path]\r\nClass Path=classes\r\n'
ARGS=(4)
unset EXPECTED_STDOUT
EXPECTED_EXIT=255
# Java 11's Windows VM checks no minimum: it takes the option, and main runs
# on the launcher's smallest VM thread (how deep it gets then depends on
# what the compiler has done by then, so only the run is held to).
if [ "$PLATFORM" = windows ] && [ "$JAVA_FEATURE" = 11 ]; then
  EXPECTED_EXIT=0
  verify() {
    grep -qE "^main's thread goes (not )?deeper than a 4 MiB thread$" stdout || { echo "main did not run:"; cat stdout; return 1; }
  }
else
  verify() {
    # The VM's own words vary by runtime; the launcher's lines come last.
    [ "$(tail -n 3 stdout)" = "Error: JNI exception: failed to create the Java VM
Reason: unknown.
 " ] && grep -qi "stack size" stdout
  }
fi
