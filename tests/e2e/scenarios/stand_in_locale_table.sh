# Text outside the ANSI code page, wherever a user's machine puts it, under
# the German (1252) and Japanese (932) code pages that Wine takes from the
# locale: Cyrillic, CJK and an emoji under 1252; Latin-1 ("ø"), CJK that
# 932 lacks and an emoji under 932, beside text that the code page has
# (with 932 a character whose second byte is a backslash). Each row is one
# start of the launcher that checks several places at once, through the
# stand-in VM's record: the UTF-16 units of each String that main (or
# secondaryMain) receives, the working folder, the VM library loaded, and
# each class path entry as the VM reads it (decoded from the code page, in
# its long form). An ini that holds such text is saved as UTF-16 with a
# byte-order mark, as Notepad saves it; the others in the code page.
#
#   launcher          the launcher's folder and name, so the ini's too, and
#                     the runtime beside it; its folder the working folder
#   class_path        class path entries (a folder, a JAR in a folder),
#                     taken from the launcher's folder: the VM gets them in
#                     the code page, through their short (8.3) names, and
#                     an entry that the code page spells as it is
#   jre_path          "JRE Path" and the runtime's folder
#   java_home         JAVA_HOME
#   registered_home   a registered JavaHome
#   per_user_file     APPDATA and the product's name: the per-user file's
#                     folder, whose "JRE Path" names a runtime so named
#   text              the command line's arguments, "Cmd" pieces, and the
#                     Output File and Error File
#   second_start      a second start's arguments, handed to the running
#                     instance's secondaryMain
#   missing_entry     a class path entry that the code page cannot spell
#                     and that names nothing (so has no short name either):
#                     left out of the option, the program starts with the
#                     others
#   option_outside    a VM option that the code page cannot spell and that
#                     names no file: message 239 names it, once; exit code
#                     255, no VM
#
# Wine gives every file whose name is not a valid 8.3 name a short name of
# its own (the characters outside ASCII as "_", then "~" and a hash, such as
# ____~K44 for "Дмитрий"), in any code page; a file that is not there has
# none.
WINDOWS_ONLY=yes
# The rows, each under both code pages (read by e2e.cmake: written out, on one line).
CASES=(cp1252_launcher cp1252_class_path cp1252_jre_path cp1252_java_home cp1252_registered_home cp1252_per_user_file cp1252_text cp1252_second_start cp1252_missing_entry cp1252_option_outside cp932_launcher cp932_class_path cp932_jre_path cp932_java_home cp932_registered_home cp932_per_user_file cp932_text cp932_second_start cp932_missing_entry cp932_option_outside)
REGISTRY_CASES=(cp1252_registered_home cp932_registered_home)
RUNTIME=stand-in
# A launcher that finds no runtime asks for one in a dialog, which nobody
# answers here.
RUN_TIMEOUT=60
crlf=$'\r\n'
code_page=${CASE%%_*}
row=${CASE#*_}
case "$code_page" in
  cp1252)
    locale=de_DE.UTF-8 encoding=CP1252
    outside=(Дмитрий 陈 😀) inside=Søren
    ;;
  cp932)
    locale=ja_JP.UTF-8 encoding=CP932
    outside=(Søren 陈 😀) inside=Дмитрий表
    ;;
esac
RUN_ENVIRONMENT=("LC_ALL=$locale")
# A folder name with all three, and the launcher's own name.
folder="${outside[0]} ${outside[1]} ${outside[2]}"
name="${outside[1]}${outside[2]}"
W="$NATIVE_WORK"

# The UTF-16 units of a text, as the stand-in records them.
units() {
  printf '%s' "$1" | iconv -f UTF-8 -t UTF-16BE | od -An -tx1 -v | tr -d ' \n' | sed 's/..../& /g; s/ $//'
}
# Writes the ini text $2 to the file $1: as UTF-16 with a byte-order mark
# when the code page cannot hold it, otherwise in the code page.
write_ini() {
  if printf '%s' "$2" | iconv -f UTF-8 -t "$encoding" >"$1" 2>/dev/null; then
    return 0
  fi
  { printf '\xff\xfe'; printf '%s' "$2" | iconv -f UTF-8 -t UTF-16LE; } >"$1"
}
# A runtime of the stand-in VM in the folder $1.
stand_in_runtime() {
  mkdir -p "$1/bin/server" && cp "${TARN_STAND_IN_VM:?}" "$1/bin/server/jvm.dll" && : >"$1/bin/java.dll"
}
vm_library() {
  printf '%s\\bin\\server\\jvm.dll' "$1"
}

ini="[Java Runtime Environment]${crlf}Main Class=standin.TextUnits${crlf}"
ini+="Minimum Version=1.5${crlf}Maximum Version=any${crlf}"
ini_file=tool.ini
ARGS=(plain)
RECORD_KINDS="jvmPath jvmHome classPath main units workingFolder"
expected_main="main standin/TextUnits
units $(units plain)
"
# The runtime beside the launcher, unless a row names another.
runtime="$W\\jre"
class_path="Class Path=app.jar"
expected_class_path="classPath app.jar
"
working_folder="$W"
expected_after=""
setup_row() { :; }
start_row() { :; }
case "$row" in
  launcher)
    PROGRAM="$folder/$name.exe"
    ini_file="$folder/$name.ini"
    ini+="[Application]${crlf}Override WorkingDir=Yes${crlf}"
    runtime="$W\\$folder\\jre"
    working_folder="$W\\$folder"
    setup_row() {
      mkdir "$folder" && mv tool.exe "$PROGRAM" && mv jre "$folder/jre"
    }
    ;;
  class_path)
    # The last entry the code page spells (with 932, 表's second byte is
    # that of a backslash): it goes as it is, in the code page's bytes.
    class_path="Class Path=${outside[0]}\\${outside[1]}.jar;lib ${outside[2]};app.jar;$inside.jar"
    class_path+="${crlf}Relative To=launcher"
    expected_class_path="classPath $W\\${outside[0]}\\${outside[1]}.jar
classPath $W\\lib ${outside[2]}
classPath $W\\app.jar
classPath $W\\$inside.jar
"
    setup_row() {
      mkdir "${outside[0]}" "lib ${outside[2]}" && : >"${outside[0]}/${outside[1]}.jar" && : >app.jar &&
        : >"$inside.jar"
    }
    verify() {
      local spelt
      spelt=$(printf '%s' ";$W\\$inside.jar" | iconv -f UTF-8 -t "$encoding")
      grep -a '^option -Djava.class.path=' record | grep -aqF -- "$spelt" && return 0
      echo "the class path option does not end with $inside.jar in the code page:"
      grep -a '^option -Djava.class.path=' record
      return 1
    }
    ;;
  jre_path)
    runtime="$W\\${outside[0]} ${inside}\\${outside[2]}"
    ini+="JRE Path=$runtime${crlf}"
    setup_row() { rm -r jre && stand_in_runtime "${outside[0]} ${inside}/${outside[2]}"; }
    ;;
  java_home)
    runtime="$W\\${outside[1]} home"
    ini+="Use JAVA_HOME=yes${crlf}"
    RUN_ENVIRONMENT+=("JAVA_HOME=$runtime")
    setup_row() { rm -r jre && stand_in_runtime "${outside[1]} home"; }
    ;;
  registered_home)
    runtime="$W\\${outside[2]} ${outside[0]}"
    registry_key='HKLM\Software\JavaSoft'
    setup_row() {
      rm -r jre && stand_in_runtime "${outside[2]} ${outside[0]}" || return 1
      # A prefix that has runtimes registered already is left alone.
      if "${RUNNER[@]}" reg query "$registry_key" "/reg:$LAUNCHER_BITS" >/dev/null 2>&1; then
        skip "the test prefix has $registry_key already"
      fi
      registry_written=yes
      # Wine reads reg's arguments in the locale's character set.
      LC_ALL=$locale "${RUNNER[@]}" reg add "$registry_key\\Java Runtime Environment\\1.8.0" /v JavaHome \
        /t REG_SZ /d "$runtime" /f "/reg:$LAUNCHER_BITS" >/dev/null
    }
    cleanup() {
      [ "${registry_written:-}" = yes ] || return 0
      "${RUNNER[@]}" reg delete "$registry_key" /f "/reg:$LAUNCHER_BITS" >/dev/null 2>&1
    }
    ;;
  per_user_file)
    product="${outside[1]} ${inside}"
    product_code="{2B9C7E40-5D1A-4F36-8E02-6C3B1A9D7F15}"
    appdata="$W\\${outside[0]} profile"
    runtime="$W\\${outside[2]} chosen"
    ini="[Product Information]${crlf}Product Name=$product${crlf}Product Code=$product_code${crlf}$ini"
    WINDOWS_SET=("APPDATA=$appdata")
    setup_row() {
      rm -r jre && stand_in_runtime "${outside[2]} chosen" || return 1
      local user_folder="${outside[0]} profile/$product/$product_code"
      mkdir -p "$user_folder" &&
        write_ini "$user_folder/tool.ini" "[Java Runtime Environment]${crlf}JRE Path=$runtime${crlf}"
    }
    ;;
  text)
    ARGS=("${outside[0]}" "a ${outside[1]} b" "${outside[2]}" "$inside")
    cmd=("${outside[1]} ${outside[2]}" "$inside" "${outside[0]}")
    output="${outside[0]}-${outside[2]}.txt"
    error="${outside[1]} ${inside}.txt"
    ini+="[Application]${crlf}Cmd=\"${cmd[0]}\" ${cmd[1]} ${cmd[2]}${crlf}"
    ini+="Output File=$output${crlf}Error File=$error${crlf}"
    RECORD_KINDS+=" setOut setErr"
    expected_main="setOut $output
setErr $error
main standin/TextUnits
"
    for argument in "${ARGS[@]}" "${cmd[@]}"; do
      expected_main+="units $(units "$argument")"$'\n'
    done
    verify() {
      [ -f "$output" ] && [ -f "$error" ] && return 0
      echo "the redirection files are missing; the folder holds:"
      ls
      return 1
    }
    ;;
  second_start)
    ini+="[Application]${crlf}Single Instance=yes${crlf}"
    ARGS=("${outside[2]}${outside[0]}" "${outside[1]} $inside")
    RECORD_KINDS+=" secondaryUnits"
    expected_main="main standin/TextUnits
units $(units first)
"
    expected_after="secondaryUnits $(units "${ARGS[0]}")
secondaryUnits $(units "${ARGS[1]}")
"
    setup_row() { : >run-until-stopped; }
    start_row() {
      (export LC_ALL=$locale TARN_STAND_IN_VM_RECORD="$W\\record" && exec "${RUNNER[@]}" ./tool.exe first \
        >primary.out 2>&1) &
      primary=$!
      wait_for started "$primary" || { echo "the first start did not start:"; cat primary.out; return 1; }
    }
    verify() {
      local status=0
      wait_for calls "$primary" || { echo "secondaryMain was not called"; status=1; }
      : >stop
      wait "$primary" || { echo "the first start ended with $?:"; cat primary.out; status=1; }
      return $status
    }
    cleanup() {
      : >stop
      [ -z "${primary:-}" ] || wait "$primary" 2>/dev/null
      return 0
    }
    ;;
  missing_entry)
    class_path="Class Path=app.jar;later ${outside[1]}"
    ;;
  option_outside)
    # The option the message names, as a redirected stream shows it: in the
    # code page, where CJK that it lacks is "?".
    ini+="Virtual Machine Parameters=-Dtarn.text=${outside[1]}${crlf}"
    named="-Dtarn.text=?"
    EXPECTED_EXIT=255
    unset EXPECTED_STDOUT EXPECTED_STDERR
    verify() {
      if grep -q '^version' record 2>/dev/null; then
        echo "the VM was created all the same:"
        cat record
        return 1
      fi
      local said
      said=$(cat stdout stderr | grep -cF "The Java VM option $named cannot be written in this system's code page.")
      [ "$said" = 1 ] || { echo "message 239 for $named appears $said times:"; cat stdout stderr; return 1; }
    }
    ;;
esac
ini+="[Class Path]${crlf}$class_path${crlf}"
[ "$EXPECTED_EXIT" = 255 ] || EXPECTED_RECORD="jvmPath $(vm_library "$runtime")
jvmHome $runtime
$expected_class_path${expected_main}workingFolder $working_folder
$expected_after"

# Waits, at most a minute, for the file $1 that the program of process $2
# writes, while that process runs.
wait_for() {
  local tries=0
  while [ ! -e "$1" ] && [ $tries -lt 600 ] && kill -0 "$2" 2>/dev/null; do
    sleep 0.1
    tries=$((tries + 1))
  done
  [ -e "$1" ]
}

setup() {
  setup_row && write_ini "$ini_file" "$ini" && start_row
}
