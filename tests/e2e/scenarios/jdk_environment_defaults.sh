# Neither System Path nor Library Path: PATH gains only the runtime's lib
# folder, and the VM keeps its own library path (no option names one).
RUNTIME=jdk
CLASSES=1
RUN_ENVIRONMENT=(PATH=/usr/bin:/bin)
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.PrintEnvironment\r\n[Class Path]\r\nClass Path=classes\r\n'
unset EXPECTED_STDOUT
verify() {
  head -n 3 stdout | diff - <(printf '%s\n' "TARN_JVM_HOME=$NATIVE_WORK/jre" \
    "TARN_JVM_PATH=$NATIVE_WORK/jre/lib/server/libjvm.so" "PATH=/usr/bin:/bin:$NATIVE_WORK/jre/lib") &&
    [ "$(wc -l < stdout)" -eq 4 ] &&
    ! grep -q "^java.library.path=.*$NATIVE_WORK" stdout
}
