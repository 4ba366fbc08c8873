# The 64-bit Windows launcher chooses among the real Windows runtimes 11, 21
# and 25 as they are registered on users' machines: under the long-standing
# JavaSoft key (the newest, then version limits, then a preferred version
# deciding), under JavaSoft\JDK\<version> and Eclipse Temurin's
# "Eclipse Adoptium\JDK\<version>\hotspot\MSI" with "Runtime
# Registries=all" (their versions read from each runtime's release file);
# and before the registry, "JRE Path" and JAVA_HOME with "Use JAVA_HOME=yes".
# The chosen runtime runs the program, which names its feature release.
# One case runs with TARN_TRACE and compares the whole trace.
WINDOWS_RUNTIMES=all
CASES=(javasoft_newest javasoft_limits javasoft_preferred javasoft_jdk_key adoptium_msi jre_path java_home traced)
CLASSES=1
REGISTRY_CASES=all
crlf=$'\r\n'
declare -A home
while IFS='=' read -r feature folder; do
  home[$feature]="$folder"
done < <(tr '|' '\n' <<<"${TARN_TEST_WINDOWS_RUNTIMES:-}")
# The runtimes' own versions, as their installers name the subkeys.
declare -A version=([11]=11.0.13 [21]=21.0.13.1 [25]=25.0.5.1)

# Each runtime is a folder of the scenario's own, so that the folder names in
# the trace are the scenario's.
windows_home() { echo "$NATIVE_WORK\\runtime-$1"; }

ini_lines=("Main Class=tarn.fixtures.PrintJavaRelease")
key=javasoft_jre
case "$CASE" in
  javasoft_newest) ini_lines+=("Maximum Version=any") expected=25 ;;
  javasoft_limits) ini_lines+=("Minimum Version=12" "Maximum Version=24") expected=21 ;;
  javasoft_preferred) ini_lines+=("Maximum Version=any" "Preferred versions=9;11") expected=11 ;;
  javasoft_jdk_key) ini_lines+=("Maximum Version=21" "Runtime Registries=all") key=javasoft_jdk expected=21 ;;
  adoptium_msi) ini_lines+=("Maximum Version=any" "Runtime Registries=all" "Preferred versions=21") key=adoptium expected=21 ;;
  jre_path) ini_lines+=("Maximum Version=any" "JRE Path=$(windows_home 11)") expected=11 ;;
  java_home)
    ini_lines+=("Maximum Version=any" "Use JAVA_HOME=yes") expected=21
    RUN_ENVIRONMENT=("JAVA_HOME=$(windows_home 21)")
    ;;
  traced)
    ini_lines+=("Minimum Version=12" "Maximum Version=24")
    RUN_ENVIRONMENT=(TARN_TRACE=1) expected=21
    appdata=$(windows_variable APPDATA)
    jre_key='HKEY_LOCAL_MACHINE\Software\JavaSoft\Java Runtime Environment'
    chosen="$(windows_home 21)"
    # No Product Name or Product Code: the per-user file's two folders are empty.
    EXPECTED_STDERR="tarn: configuration file $NATIVE_WORK\tool.ini
tarn: embedded configuration none
tarn: per-user configuration file $appdata$SEP$SEP${SEP}tool.ini (missing)
tarn: beside the launcher $NATIVE_WORK\: no VM library
tarn: registry key HKEY_LOCAL_MACHINE\Software\JavaSoft\Java Development Kit\: missing
tarn: registry key $jre_key\: searched
tarn: registry entry $jre_key\11.0.13: version 11.0.13: below the minimum version 12.0
tarn: registry entry $jre_key\21.0.13.1: version 21.0.13.1, home $chosen: candidate
tarn: registry entry $jre_key\25.0.5.1: version 25.0.5.1: above the maximum version 24.65535
tarn: registry key HKEY_LOCAL_MACHINE\Software\JRockit\Java Runtime Environment\: not searched: JVM Source or VM Provider leaves it out
tarn: registry key HKEY_LOCAL_MACHINE\Software\JRockit\Java Development Kit\: not searched: JVM Source or VM Provider leaves it out
tarn: ranked 21.0.13.1 $chosen\ (server VM) (favoured)
tarn: registry's choice $chosen\: found $chosen\bin\server\jvm.dll
tarn: VM library $chosen\bin\server\jvm.dll
tarn: VM option -Djava.class.path=classes
"
    ;;
esac
INI="[Java Runtime Environment]${crlf}"
for line in "${ini_lines[@]}"; do INI+="$line${crlf}"; done
INI+="[Class Path]${crlf}Class Path=classes${crlf}"
EXPECTED_STDOUT="Java $expected"$'\n'

# Writes the three runtimes' entries under the case's key.
register() {
  local software='HKEY_LOCAL_MACHINE\Software' feature
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    for feature in 11 21 25; do
      local folder
      folder=$(windows_home "$feature")
      folder=${folder//\\/\\\\}
      case "$key" in
        javasoft_jre)
          printf '[%s\\JavaSoft\\Java Runtime Environment\\%s]\r\n"JavaHome"="%s"\r\n\r\n' "$software" "${version[$feature]}" "$folder" ;;
        javasoft_jdk)
          printf '[%s\\JavaSoft\\JDK\\%s]\r\n"JavaHome"="%s"\r\n\r\n' "$software" "${version[$feature]}" "$folder" ;;
        adoptium)
          # Temurin's installer names the subkey after the full version.
          printf '[%s\\Eclipse Adoptium\\JDK\\%s\\hotspot\\MSI]\r\n"Path"="%s\\\\"\r\n\r\n' "$software" "${version[$feature]}.8" "$folder" ;;
      esac
    done
  } >runtimes.reg
  registry_written=yes
  "${RUNNER[@]}" reg import runtimes.reg >/dev/null 2>&1 || { echo "reg import failed"; return 1; }
  rm runtimes.reg
}

setup() {
  local feature
  for feature in 11 21 25; do
    if [ ! -d "${home[$feature]:-}" ]; then
      echo "there is no Java $feature runtime at '${home[$feature]:-}' (scripts/install-deps.sh all fetches it)"
      return 1
    fi
    ln -s "${home[$feature]}" "runtime-$feature"
  done
  local existing
  for existing in 'HKLM\Software\JavaSoft' 'HKLM\Software\Eclipse Adoptium'; do
    if "${RUNNER[@]}" reg query "$existing" >/dev/null 2>&1; then
      echo "the test prefix has $existing already: an earlier test left it behind"
      return 1
    fi
  done
  register
}

cleanup() {
  [ "${registry_written:-}" = yes ] || return 0
  "${RUNNER[@]}" reg delete 'HKLM\Software\JavaSoft' /f >/dev/null 2>&1
  "${RUNNER[@]}" reg delete 'HKLM\Software\Eclipse Adoptium' /f >/dev/null 2>&1
  return 0
}
