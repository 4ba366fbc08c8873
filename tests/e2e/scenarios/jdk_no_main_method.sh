# A class without a static main(String[]): the VM's description of the
# failed lookup, no message of the launcher's own, and exit code -1.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.NoMainMethod\r\n[Class Path]\r\nClass Path=classes\r\n'
EXPECTED_STDOUT=""
EXPECTED_STDERR=$'Exception in thread "main" java.lang.NoSuchMethodError: static Ltarn/fixtures/NoMainMethod;.main([Ljava/lang/String;)V\n'
# Java 11's VM names only the method.
if [ "$JAVA_FEATURE" = 11 ]; then
  EXPECTED_STDERR=$'Exception in thread "main" java.lang.NoSuchMethodError: main\n'
fi
EXPECTED_EXIT=255
