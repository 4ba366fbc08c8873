# The strongest rows of the locale table (stand_in_locale_table.sh) on each
# real Windows runtime, under the German (1252) and Japanese (932) code
# pages that Wine takes from the locale. tarn.fixtures.PlaceUnits prints, as
# UTF-16 units, its arguments, each class path entry in canonical form and
# user.dir, so that what is compared is what the VM holds:
#
#   folder_and_jar  the launcher, of a name outside the code page, in a
#                   folder outside it (its working folder), the program in
#                   a JAR of such a name in such a folder: the class path
#                   reaches the VM in the code page through short (8.3)
#                   names, and Java finds the same file
#   text            the command line's arguments and "Cmd" pieces, and the
#                   Output File, which receives what the program prints
#
# The runtime itself stays in a folder the code page spells: a VM finds its
# own files through the ANSI functions. No class path entry, and no working
# folder that a relative one is taken from, holds a character beyond U+FFFF
# (an emoji): Java's class loader cannot load from such a path, whichever
# name it is given (11 and 21 end with "IllegalArgumentException: Error
# decoding percent encoded characters" from URLClassPath, 25 finds no main
# class), and the runtime's own java.exe, given the file's short name, fails
# the same way.
WINDOWS_ONLY=yes
# The rows under both code pages (read by e2e.cmake: written out, on one line).
CASES=(cp1252_folder_and_jar cp1252_text cp932_folder_and_jar cp932_text)
RUNTIME=jdk
# A launcher that finds no runtime asks for one in a dialog, which nobody
# answers here.
RUN_TIMEOUT=120
CLASSES=1
crlf=$'\r\n'
code_page=${CASE%%_*}
row=${CASE#*_}
case "$code_page" in
  cp1252) locale=de_DE.UTF-8 outside=(Дмитрий 陈 😀) inside=Søren ;;
  cp932) locale=ja_JP.UTF-8 outside=(Søren 陈 😀) inside=Дмитрий表 ;;
esac
RUN_ENVIRONMENT=("LC_ALL=$locale")
W="$NATIVE_WORK"
ARGS=("${outside[0]}" "a ${outside[1]} b" "${outside[2]}" "$inside")

# The UTF-16 units of a text, as the fixture prints them.
units() {
  printf '%s' "$1" | iconv -f UTF-8 -t UTF-16BE | od -An -tx1 -v | tr -d ' \n' | sed 's/..../& /g; s/ $//'
}
# The ini holds text outside the code page: UTF-16 with a byte-order mark,
# as Notepad saves it.
write_ini() {
  { printf '\xff\xfe'; printf '%s' "$2" | iconv -f UTF-8 -t UTF-16LE; } >"$1"
}

ini="[Java Runtime Environment]${crlf}Main Class=tarn.fixtures.PlaceUnits${crlf}JRE Path=$W\\jre${crlf}"
expected=""
case "$row" in
  folder_and_jar)
    folder="${outside[0]} ${outside[1]}"
    jar="${outside[0]}\\${outside[1]}.jar"
    PROGRAM="$folder/${outside[1]}${outside[2]}.exe"
    ini+="[Application]${crlf}Override WorkingDir=Yes${crlf}"
    ini+="[Class Path]${crlf}Class Path=$jar${crlf}"
    for argument in "${ARGS[@]}"; do
      expected+="argument $(units "$argument")"$'\n'
    done
    expected+="classPath $(units "$W\\$folder\\$jar")"$'\n'
    expected+="userDir $(units "$W\\$folder")"$'\n'
    EXPECTED_STDOUT=$expected
    setup() {
      mkdir -p "$folder/${outside[0]}" && mv tool.exe "$PROGRAM" &&
        (cd classes && zip -qr "../$folder/${jar//\\//}" tarn) &&
        write_ini "$folder/${outside[1]}${outside[2]}.ini" "$ini"
    }
    ;;
  text)
    cmd=("${outside[1]} ${outside[2]}" "$inside" "${outside[0]}")
    output="${outside[0]}-${outside[2]}.txt"
    ini+="[Application]${crlf}Cmd=\"${cmd[0]}\" ${cmd[1]} ${cmd[2]}${crlf}Output File=$output${crlf}"
    ini+="[Class Path]${crlf}Class Path=classes${crlf}"
    for argument in "${ARGS[@]}" "${cmd[@]}"; do
      expected+="argument $(units "$argument")"$'\n'
    done
    expected+="classPath $(units "$W\\classes")"$'\n'
    expected+="userDir $(units "$W")"$'\n'
    setup() { write_ini tool.ini "$ini"; }
    verify() {
      if [ ! -f "$output" ]; then
        echo "there is no $output; the folder holds:"
        ls
        return 1
      fi
      local actual
      actual=$(tr -d '\r' <"$output"; printf x)
      [ "$actual" = "${expected}x" ] || {
        echo "$output holds:"
        printf '%s\n' "${actual%x}"
        echo "expected:"
        printf '%s' "$expected"
        return 1
      }
    }
    ;;
esac
