# A class path of a JAR and a folder, in the system's spelling: the main
# class comes from the JAR, the class it uses from the folder.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.ClassPathMain\r\n'
INI+="[Class Path]"$'\r\n'"Class Path=lib${SEP}app.jar${LIST_SEP}parts"$'\r\n'
EXPECTED_STDOUT=$'main class from app.jar\npart from parts\n'
setup() {
  mkdir -p lib parts/tarn/fixtures &&
    mv classes/tarn/fixtures/ClassPathPart.class parts/tarn/fixtures/ || return 1
  python3 - <<'PY' || return 1
import zipfile
with zipfile.ZipFile("lib/app.jar", "w") as jar:
    jar.write("classes/tarn/fixtures/ClassPathMain.class", "tarn/fixtures/ClassPathMain.class")
PY
  rm -r classes
}
