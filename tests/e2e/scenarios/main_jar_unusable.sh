# A "Main JAR" that cannot be read (missing, or a folder) is message 232, one
# that is read but names no main class in its manifest's main section (no
# Main-Class, or not a JAR at all) message 233 when "Main Class" does not
# name one; either ends the launch with -1 before the runtime is searched.
# The JAR's path is shown as it was resolved: after its references are
# expanded, in the launcher's folder with "Override WorkingDir" (read from
# there, not from the folder the launcher was started in) or with "Relative
# To=launcher".
CASES=(missing folder without_main_class not_a_jar missing_with_main_class override_working_dir relative_to_launcher)
crlf=$'\r\n'
INI="[Java Runtime Environment]${crlf}Main JAR=%TARN_MAIN_JAR%${crlf}"
RUN_ENVIRONMENT=("TARN_MAIN_JAR=lib${SEP}app.jar")
shown="lib${SEP}app.jar"
message=233
case "$CASE" in
  missing | folder) message=232 ;;
  missing_with_main_class)
    message=232
    INI+="Main Class=tarn.fixtures.PrintArguments${crlf}"
    ;;
  override_working_dir)
    START_FOLDER=elsewhere
    INI+="[Application]${crlf}Override WorkingDir=Yes${crlf}"
    ;;
  relative_to_launcher)
    START_FOLDER=elsewhere
    INI+="[Class Path]${crlf}Relative To=launcher${crlf}"
    shown="$NATIVE_WORK${SEP}lib${SEP}app.jar"
    ;;
esac
if [ "$message" = 232 ]; then
  EXPECTED_STDOUT="Error: Cannot read the main JAR $shown."$'\n \n'
else
  EXPECTED_STDOUT="Error: No Main-Class attribute in the manifest of the main JAR $shown."$'\n \n'
fi
EXPECTED_EXIT=255
setup() {
  mkdir -p elsewhere lib
  case "$CASE" in
    missing | missing_with_main_class) ;;
    folder) mkdir lib/app.jar ;;
    not_a_jar) printf 'Main-Class: tarn.fixtures.PrintArguments\n' >lib/app.jar ;;
    *)
      # Main-Class only in a later section, which names no program.
      python3 - <<'PY'
import zipfile
with zipfile.ZipFile("lib/app.jar", "w") as jar:
    jar.writestr("META-INF/MANIFEST.MF",
                 "Manifest-Version: 1.0\r\n\r\nName: tarn/\r\nMain-Class: tarn.fixtures.PrintArguments\r\n\r\n")
PY
      ;;
  esac
}
