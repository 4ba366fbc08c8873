# "Main JAR": the JAR goes first on the class path, before the "Class Path"
# entries (a copy of the main class in "parts" is not the one that runs),
# and its manifest's Main-Class (main section, name in any letter case,
# continuation lines joined) is the main class; "Main Class" wins over it,
# and the class path may then be left out. With "Relative To=launcher" the
# main JAR, the class path and the library path are taken from beside the
# launcher, started from another folder, which stays the working folder.
CASES=(manifest main_class_wins_without_class_path relative_to_launcher library_path_relative_to_launcher)
RUNTIME=jdk
CLASSES=1
crlf=$'\r\n'
manifest_main_class=tarn.fixtures.ClassPathMain
INI="[Java Runtime Environment]${crlf}"
case "$CASE" in
  manifest)
    INI+="Main JAR=lib${SEP}app.jar${crlf}[Class Path]${crlf}Class Path=parts${crlf}"
    EXPECTED_STDOUT=$'main class from app.jar\npart from parts\n'
    ;;
  main_class_wins_without_class_path)
    INI+="Main JAR=lib${SEP}app.jar${crlf}Main Class=tarn.fixtures.PrintArguments${crlf}"
    ARGS=(x)
    EXPECTED_STDOUT=$'count 1\n<x>\n'
    ;;
  relative_to_launcher)
    manifest_main_class=tarn.fixtures.PrintWorkingFolder
    START_FOLDER=elsewhere
    INI+="Main JAR=lib${SEP}app.jar${crlf}[Class Path]${crlf}Class Path=parts${crlf}Relative To=launcher${crlf}"
    EXPECTED_STDOUT="working folder $NATIVE_WORK${SEP}elsewhere"$'\n'
    ;;
  library_path_relative_to_launcher)
    START_FOLDER=elsewhere
    INI+="Main Class=tarn.fixtures.NativeAnswer${crlf}Library Path=native${crlf}"
    # Java 24 and later warn about native access unless it is allowed, an
    # option that Java 11 does not know.
    if [ "${JAVA_FEATURE:-0}" -ge 24 ]; then
      INI+="Virtual Machine Parameters=--enable-native-access=ALL-UNNAMED${crlf}"
    fi
    INI+="[Class Path]${crlf}Class Path=classes${crlf}Relative To=launcher${crlf}"
    EXPECTED_STDOUT=$'native answer 42\n'
    ;;
esac
setup() {
  mkdir -p elsewhere lib parts/tarn/fixtures &&
    mv classes/tarn/fixtures/ClassPathPart.class parts/tarn/fixtures/ &&
    cp classes/tarn/fixtures/ClassPathMain.class parts/tarn/fixtures/ || return 1
  if [ "$CASE" = library_path_relative_to_launcher ]; then
    [ -f "${TARN_TEST_NATIVE_LIBRARY:-}" ] || { echo "the native library has not been built"; return 1; }
    mkdir native && cp "$TARN_TEST_NATIVE_LIBRARY" native/
    return
  fi
  MAIN_CLASS="$manifest_main_class" python3 - <<'PY' || return 1
import os, zipfile
name = os.environ["MAIN_CLASS"]
with zipfile.ZipFile("lib/app.jar", "w", zipfile.ZIP_DEFLATED) as jar:
    # A later section's Main-Class is not the program's.
    jar.writestr("META-INF/MANIFEST.MF",
                 "Manifest-Version: 1.0\r\nmain-CLASS: " + name[:10] + "\r\n " + name[10:] + "\r\n\r\n"
                 "Name: tarn/fixtures/\r\nMain-Class: tarn.fixtures.PrintArguments\r\n\r\n")
    for fixture in ("ClassPathMain", "PrintArguments", "PrintWorkingFolder"):
        jar.write("classes/tarn/fixtures/%s.class" % fixture, "tarn/fixtures/%s.class" % fixture)
PY
  rm -r classes
}
