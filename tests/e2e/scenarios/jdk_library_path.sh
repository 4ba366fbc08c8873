# Library Path: the program's own native library, in a folder of the
# product's, is found by System.loadLibrary through java.library.path.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.NativeAnswer\r\nLibrary Path=native\r\n'
# Java 24 and later warn about native access unless it is allowed, an
# option that Java 11 does not know.
if [ "${JAVA_FEATURE:-0}" -ge 24 ]; then
  INI+=$'Virtual Machine Parameters=--enable-native-access=ALL-UNNAMED\r\n'
fi
INI+=$'[Class Path]\r\nClass Path=classes\r\n'
EXPECTED_STDOUT=$'native answer 42\n'
setup() {
  [ -f "${TARN_TEST_NATIVE_LIBRARY:-}" ] || { echo "the native library has not been built"; return 1; }
  mkdir native && cp "$TARN_TEST_NATIVE_LIBRARY" native/
}
