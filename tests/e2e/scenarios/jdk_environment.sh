# The variables the launcher sets and the library path it composes: System
# Path before the old PATH and the runtime's lib folder after it; Library
# Path, then the launcher's folder, the current folder, the old PATH and
# the runtime's lib folder. A System Path and a Library Path that end with
# the separator get no second one.
CASES=(plain trailing_separators)
RUNTIME=jdk
CLASSES=1
RUN_ENVIRONMENT=(PATH=/usr/bin:/bin)
ending=""
[ "$CASE" = trailing_separators ] && ending=:
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.PrintEnvironment\r\n'
INI+="System Path=/opt/tools$ending"$'\r\n'"Library Path=/opt/native$ending"$'\r\n[Class Path]\r\nClass Path=classes\r\n'
EXPECTED_STDOUT="TARN_JVM_HOME=$NATIVE_WORK/jre
TARN_JVM_PATH=$NATIVE_WORK/jre/lib/server/libjvm.so
PATH=/opt/tools:/usr/bin:/bin:$NATIVE_WORK/jre/lib
java.library.path=/opt/native:$NATIVE_WORK/:.:/usr/bin:/bin:$NATIVE_WORK/jre/lib
"
