# "Java Command Conventions=yes" with a real VM: a class path wildcard gives
# the folder's JARs by name (not those below it, nor other files), the VM
# gets the options of JDK_JAVA_OPTIONS before the configured ones (the
# java command's "--add-opens x" spelling among them) with the java
# command's note, sun.java.command names the program, and a main that
# throws ends with 1; with a "Main JAR" whose manifest names the class,
# sun.java.command names the JAR, as "java -jar" has it. Without the key
# none of it happens; a variable that names a main class stops the start
# with a message.
CASES=(conventions main_jar without_key variable_fault)
RUNTIME=jdk
CLASSES=1
crlf=$'\r\n'
conventions=
[ "$CASE" = without_key ] || conventions="Java Command Conventions=yes${crlf}"
main="Main Class=tarn.fixtures.PrintLaunchProperties"
[ "$CASE" = main_jar ] && main="Main JAR=lib${SEP}app.jar"
INI="[Java Runtime Environment]${crlf}${main}${crlf}${conventions}"
INI+="Virtual Machine Parameters=-Dtarn.y=configured${crlf}"
INI+="[Class Path]${crlf}Class Path=lib${SEP}*${LIST_SEP}empty${SEP}*${LIST_SEP}classes${crlf}"
ARGS=(throw "two words")
variable='-Dtarn.x="from the variable" -Dtarn.y=variable --add-opens java.base/java.lang=ALL-UNNAMED -showversion'
[ "$CASE" = variable_fault ] && variable='-Dtarn.x=1 tarn.fixtures.PrintLaunchProperties'
RUN_ENVIRONMENT=("JDK_JAVA_OPTIONS=$variable")
note="NOTE: Picked up JDK_JAVA_OPTIONS: $variable"$'\n'
thrown=$'Exception in thread "main" java.lang.IllegalStateException: thrown by main\n'
thrown+=$'\tat tarn.fixtures.PrintLaunchProperties.main(PrintLaunchProperties.java:31)\n'
arguments=$'argument: throw\nargument: two words\n'
case "$CASE" in
  conventions | main_jar)
    class_path="lib${SEP}Other.JAR${LIST_SEP}lib${SEP}app.jar${LIST_SEP}classes"
    command=tarn.fixtures.PrintLaunchProperties
    if [ "$CASE" = main_jar ]; then
      class_path="lib${SEP}app.jar${LIST_SEP}$class_path"
      command="lib${SEP}app.jar"
    fi
    EXPECTED_STDOUT="class path: $class_path"$'\ncommand: '"$command"$' throw two words\n'
    EXPECTED_STDOUT+=$'x: from the variable\ny: configured\njava.lang open: true\n'"$arguments"
    EXPECTED_STDERR="$note$thrown"
    EXPECTED_EXIT=1
    ;;
  without_key)
    EXPECTED_STDOUT="class path: lib${SEP}*${LIST_SEP}empty${SEP}*${LIST_SEP}classes"$'\n'
    # Up to Java 15 the runtime opens java.base's packages to the class path
    # by itself.
    open=false
    [ "${JAVA_FEATURE:-0}" -lt 16 ] && open=true
    EXPECTED_STDOUT+=$'command: null\nx: null\ny: configured\n'"java.lang open: $open"$'\n'"$arguments"
    EXPECTED_STDERR="$thrown"
    EXPECTED_EXIT=0
    ;;
  variable_fault)
    EXPECTED_STDOUT=$'Error: Cannot specify main class in environment variable JDK_JAVA_OPTIONS: tarn.fixtures.PrintLaunchProperties \n'
    EXPECTED_STDERR="$note"
    EXPECTED_EXIT=255
    ;;
esac
setup() {
  mkdir -p lib/sub empty &&
    : > lib/notes.txt || return 1
  python3 - <<'PY' || return 1
import zipfile
with zipfile.ZipFile("lib/app.jar", "w") as jar:
    jar.writestr("META-INF/MANIFEST.MF",
                 "Manifest-Version: 1.0\r\nMain-Class: tarn.fixtures.PrintLaunchProperties\r\n\r\n")
    jar.write("classes/tarn/fixtures/PrintLaunchProperties.class", "tarn/fixtures/PrintLaunchProperties.class")
for empty in ("lib/Other.JAR", "lib/sub/deep.jar"):
    zipfile.ZipFile(empty, "w").close()
PY
}
