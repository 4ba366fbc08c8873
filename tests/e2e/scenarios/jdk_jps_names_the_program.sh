# With "Java Command Conventions=yes" the runtime's jps names the program
# started through the launcher as it names one that java started: by its
# main class and arguments ("jps -lm").
HOST_ONLY=yes
RUNTIME=jdk
CLASSES=1
crlf=$'\r\n'
INI="[Java Runtime Environment]${crlf}Main Class=tarn.fixtures.PrintLaunchProperties${crlf}"
INI+="Java Command Conventions=yes${crlf}[Class Path]${crlf}Class Path=classes${crlf}"
ARGS=(jps)
EXPECTED_STDOUT=$'class path: classes\ncommand: tarn.fixtures.PrintLaunchProperties jps\nx: null\ny: null\n'
EXPECTED_STDOUT+=$'java.lang open: false\nargument: jps\njps: tarn.fixtures.PrintLaunchProperties jps\n'
setup() {
  [ -x jre/bin/jps ] || { echo "the JDK has no jps"; return 1; }
}
