# Hostile input through the built launcher: each case ends as the
# configuration rules say (the VM starts with the values they give, or the
# launcher prints its error line), within a time limit, and leaves the
# hostile files byte for byte as they were. A case that starts the VM
# prints nothing and exits with 0; one that does not leaves no record.
#
# | case                         | hostile input                                         | expected outcome |
# |------------------------------|-------------------------------------------------------|------------------|
# | ini_10_mb                    | 10 MiB of filler keys in [Java Runtime Environment]   | VM started: class path app.jar, main standin/Returns |
# |                              | before the configuration's own keys                   |                  |
# | ini_one_1_mb_line            | Virtual Machine Parameters=-Dbig= and 1 MiB of "b"    | VM started with the option -Dbig=bbb... whole |
# | ini_binary_bytes             | 64 KiB of binary bytes (all 256 values, NULs, lone    | VM started: the configuration after the bytes counts |
# |                              | CRs and LFs, "[" and "="), then the configuration     |                  |
# | ini_utf16_with_mark          | the configuration in UTF-16LE with its byte-order mark| VM started: class path app.jar, main standin/Returns |
# | ini_utf16_without_mark       | the same without the mark (read as ANSI text)         | "Error: Main class was not specified in INI file. ", exit -1 |
# | ini_nul_in_value             | Virtual Machine Parameters=-Da=1<NUL> -Db=2           | VM started with -Da=1 only: a profile value ends at its NUL |
# | ini_header_without_bracket   | "[Class Path" without "]" before Class Path=app.jar   | the key falls into the section above: "Error: Java Class |
# |                              |                                                       | Path was not specified in INI file. ", exit -1 |
# | ini_10000_sections           | 10,000 sections [Section N] with Main Class=wrong.N,  | VM started with main standin/Returns |
# |                              | then the configuration's own sections                 |                  |
# | command_line_32000_characters| 1,000 arguments of 31 characters (32,000 with blanks) | main receives all 1,000, in order |
# | registry_value_64_kb         | a registered runtime 1.9 whose JavaHome is 64 KiB     | 1.9 dropped (no VM library there); the registered 1.8 is loaded |
# |                              | long, beside a registered runtime 1.8                 |                  |
# | user_file_is_folder          | the per-user configuration file is a folder           | it exists, so "JRE Path" is read from it alone and is empty: |
# |                              |                                                       | the runtime beside the launcher is loaded, not the one the |
# |                              |                                                       | ini beside names; the folder stays an empty folder |
# (One line: e2e.cmake reads the case names from it.)
CASES=(ini_10_mb ini_one_1_mb_line ini_binary_bytes ini_utf16_with_mark ini_utf16_without_mark ini_nul_in_value ini_header_without_bracket ini_10000_sections command_line_32000_characters registry_value_64_kb user_file_is_folder)
RUNTIME=stand-in
RUN_TIMEOUT=120
REGISTRY_CASES=(registry_value_64_kb)
crlf=$'\r\n'
main_class="Main Class=standin.Returns${crlf}"
class_path="[Class Path]${crlf}Class Path=app.jar${crlf}"
configuration="[Java Runtime Environment]${crlf}${main_class}${class_path}"
if [ "$PLATFORM" = windows ]; then
  library_in=(bin server jvm.dll)
  marker=bin/java.dll
else
  library_in=(lib server libjvm.so)
  marker=lib/libjava.so
fi
joined() { local IFS="$1"; shift; echo "$*"; }
started_record=$'option -Djava.class.path=app.jar\nmain standin/Returns\n'
RECORD_KINDS="option main"
EXPECTED_RECORD="$started_record"

# Every byte value, in an order that changes from one block to the next.
binary_bytes() {
  perl -e 'binmode STDOUT; for my $block (0 .. 255) { print map { chr(($_ * 167 + $block * 31) % 256) } 0 .. 255 }'
}

# The configuration file of the case; no other file is written as tool.ini.
write_configuration() {
  case "$CASE" in
    ini_10_mb)
      {
        printf '[Java Runtime Environment]\r\n'
        yes $'Filler Key=a value that is only there to make the file long\r' | head -c $((10 * 1024 * 1024))
        printf '\r\n%s%s' "$main_class" "$class_path"
      } >tool.ini
      ;;
    ini_one_1_mb_line)
      printf '[Java Runtime Environment]\r\n%sVirtual Machine Parameters=-Dbig=%s\r\n%s' "$main_class" "$big_value" \
        "$class_path" >tool.ini
      ;;
    ini_binary_bytes) { binary_bytes; printf '\r\n%s' "$configuration"; } >tool.ini ;;
    ini_utf16_with_mark) { printf '\xff\xfe'; printf '%s' "$configuration" | iconv -f UTF-8 -t UTF-16LE; } >tool.ini ;;
    ini_utf16_without_mark) printf '%s' "$configuration" | iconv -f UTF-8 -t UTF-16LE >tool.ini ;;
    ini_nul_in_value)
      printf '[Java Runtime Environment]\r\n%sVirtual Machine Parameters=-Da=1\0 -Db=2\r\n%s' "$main_class" \
        "$class_path" >tool.ini
      ;;
    ini_header_without_bracket)
      printf '[Java Runtime Environment]\r\n%s[Class Path\r\nClass Path=app.jar\r\n' "$main_class" >tool.ini
      ;;
    ini_10000_sections)
      {
        awk 'BEGIN { for (n = 1; n <= 10000; n++) printf "[Section %d]\r\nMain Class=wrong.%d\r\n", n, n }'
        printf '%s' "$configuration"
      } >tool.ini
      ;;
    registry_value_64_kb)
      printf '[Java Runtime Environment]\r\n%sMinimum Version=1.5\r\nMaximum Version=any\r\n%s' "$main_class" \
        "$class_path" >tool.ini
      ;;
    user_file_is_folder)
      printf '[Product Information]\r\nProduct Name=%s\r\nProduct Code=%s\r\n' "$product" "$product_code" >tool.ini
      printf '[Java Runtime Environment]\r\n%sJRE Path=%s\r\n%s' "$main_class" "$NATIVE_WORK${SEP}other" \
        "$class_path" >>tool.ini
      ;;
    *) printf '%s' "$configuration" >tool.ini ;;
  esac
}

case "$CASE" in
  ini_one_1_mb_line)
    big_value=$(head -c $((1024 * 1024)) /dev/zero | tr '\0' b)
    EXPECTED_RECORD=$'option -Djava.class.path=app.jar\n'"option -Dbig=$big_value"$'\nmain standin/Returns\n'
    ;;
  ini_utf16_without_mark)
    unset EXPECTED_RECORD
    EXPECTED_STDOUT=$'Error: Main class was not specified in INI file. \n'
    EXPECTED_EXIT=255
    ;;
  ini_nul_in_value)
    EXPECTED_RECORD=$'option -Djava.class.path=app.jar\noption -Da=1\nmain standin/Returns\n'
    ;;
  ini_header_without_bracket)
    unset EXPECTED_RECORD
    EXPECTED_STDOUT=$'Error: Java Class Path was not specified in INI file. \n'
    EXPECTED_EXIT=255
    ;;
  command_line_32000_characters)
    ARGS=()
    EXPECTED_RECORD=$'arguments 1000\n'
    for ((n = 1; n <= 1000; n++)); do
      printf -v argument 'argument-%04d-xxxxxxxxxxxxxxxxx' "$n"
      ARGS+=("$argument")
      EXPECTED_RECORD+="argument $argument"$'\n'
    done
    RECORD_KINDS="arguments argument"
    ;;
  registry_value_64_kb)
    RUNTIME=none
    RECORD_KINDS="jvmPath main"
    EXPECTED_RECORD="jvmPath $NATIVE_WORK$SEP$(joined "$SEP" registered "${library_in[@]}")"$'\nmain standin/Returns\n'
    ;;
  user_file_is_folder)
    product="Hostile Input $$"
    product_code='{6B1E2C3D-4A5F-4E70-8B91-A2C3D4E5F607}'
    RECORD_KINDS="jvmPath main"
    EXPECTED_RECORD="jvmPath $NATIVE_WORK$SEP$(joined "$SEP" jre "${library_in[@]}")"$'\nmain standin/Returns\n'
    # The user's configuration folder as the launcher sees it (set in setup
    # on Windows, where Wine gives a program the profile's own APPDATA) and
    # as this script reaches it.
    user_root="$WORK/config"
    [ "$PLATFORM" = host ] && RUN_ENVIRONMENT=("XDG_CONFIG_HOME=$NATIVE_WORK/config")
    ;;
esac

# A Java home with the stand-in VM library at `folder`.
stand_in_home() {
  local folder="$1"
  mkdir -p "$folder/$(joined / "${library_in[@]:0:2}")"
  cp "${TARN_STAND_IN_VM:?}" "$folder/$(joined / "${library_in[@]}")"
  : >"$folder/$marker"
}

registry_key='HKLM\Software\JavaSoft'
registry_view="/reg:$LAUNCHER_BITS"
# Writes the two registered runtimes: 1.8 at the stand-in home
# "registered", 1.9 with a JavaHome of 64 KiB.
register_runtimes() {
  local long_home
  long_home="$NATIVE_WORK${SEP}$(head -c $((64 * 1024 - ${#NATIVE_WORK} - 2)) /dev/zero | tr '\0' h)"
  if [ "$PLATFORM" = windows ]; then
    if "${RUNNER[@]}" reg query "$registry_key" "$registry_view" >/dev/null 2>&1; then
      skip "the test prefix has $registry_key already"
    fi
    registry_written=yes
    # The command line cannot carry 64 KiB, so the values come from a file;
    # a 32-bit launcher reads the 32-bit view.
    local software='HKEY_LOCAL_MACHINE\Software'
    [ "$LAUNCHER_BITS" = 32 ] && software+='\Wow6432Node'
    local jre_key="$software\\JavaSoft\\Java Runtime Environment"
    {
      printf 'Windows Registry Editor Version 5.00\r\n\r\n'
      printf '[%s\\1.8]\r\n"JavaHome"="%s"\r\n\r\n' "$jre_key" "${NATIVE_WORK//\\/\\\\}\\\\registered"
      printf '[%s\\1.9]\r\n"JavaHome"="%s"\r\n' "$jre_key" "${long_home//\\/\\\\}"
    } >runtimes.reg
    "${RUNNER[@]}" reg import runtimes.reg >/dev/null 2>&1 || return 1
    # The long value must be there whole, or the case would test nothing.
    # (awk's index, not grep -F: grep takes seconds over a pattern of 64 KiB
    # that repeats one letter.)
    "${RUNNER[@]}" reg query "${jre_key/HKEY_LOCAL_MACHINE/HKLM}\\1.9" /v JavaHome 2>/dev/null | tr -d '\r' |
      want="$long_home" awk 'index($0, ENVIRON["want"]) { found = 1 } END { exit !found }' ||
      { echo "the 64 KiB JavaHome was not written"; return 1; }
    rm runtimes.reg
  else
    local key="registry/HKEY_LOCAL_MACHINE/Software/JavaSoft/Java Runtime Environment"
    mkdir -p "$key/1.8" "$key/1.9"
    printf '%s' "$NATIVE_WORK/registered" >"$key/1.8/JavaHome"
    printf '%s' "$long_home" >"$key/1.9/JavaHome"
  fi
}

setup() {
  [ -f "${TARN_STAND_IN_VM:-}" ] || skip "the stand-in VM library has not been built"
  case "$CASE" in
    registry_value_64_kb) stand_in_home registered && register_runtimes || return 1 ;;
    user_file_is_folder)
      stand_in_home other
      if [ "$PLATFORM" = windows ]; then
        local appdata
        appdata=$(windows_variable APPDATA)
        user_root=$("${RUNNER[@]}" winepath -u "$appdata" | tr -d '\r')
        [ -d "$user_root" ] || { echo "APPDATA ($appdata) is not a folder at $user_root"; return 1; }
      fi
      mkdir -p "$user_root/$product/$product_code/tool.ini" || return 1
      ;;
  esac
  write_configuration
  # The files the launcher reads and must leave as they are.
  local read_files=(tool.ini)
  [ "$CASE" = registry_value_64_kb ] && [ "$PLATFORM" = host ] && read_files+=(registry/*/*/*/*/*/JavaHome)
  sha256sum "${read_files[@]}" >hostile.sha256
}

verify() {
  local sums=hostile.sha256
  sha256sum --quiet --check "$sums" || { echo "a file the launcher read changed"; return 1; }
  if [ "$CASE" = user_file_is_folder ]; then
    local folder="$user_root/$product/$product_code/tool.ini"
    [ -d "$folder" ] && [ -z "$(ls -A "$folder")" ] || { echo "the per-user folder changed"; return 1; }
  fi
  if [ "$EXPECTED_EXIT" -ne 0 ] && [ -e record ]; then
    echo "the VM was started:"
    cat record
    return 1
  fi
  return 0
}

cleanup() {
  if [ "$CASE" = user_file_is_folder ] && [ "$PLATFORM" = windows ]; then
    rm -rf "${user_root:?}/$product"
  fi
  [ "${registry_written:-}" = yes ] || return 0
  "${RUNNER[@]}" reg delete "$registry_key" /f "$registry_view" >/dev/null 2>&1
}
