# Neither System Path nor Library Path: PATH gains only the runtime's lib
# folder (bin on Windows), and the VM keeps its own library path (no option
# names one).
RUNTIME=jdk
CLASSES=1
jre="$NATIVE_WORK${SEP}jre"
if [ "$PLATFORM" = windows ]; then
  vm_kind=server
  [ -f "${TARN_TEST_JDK_HOME:-}/bin/client/jvm.dll" ] && vm_kind=client
  vm_library="$jre\\bin\\$vm_kind\\jvm.dll" path_folder="$jre\\bin"
else
  RUN_ENVIRONMENT=(PATH=/usr/bin:/bin)
  vm_library="$jre/lib/server/libjvm.so" path_folder="$jre/lib"
fi
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.PrintEnvironment\r\n[Class Path]\r\nClass Path=classes\r\n'
unset EXPECTED_STDOUT
verify() {
  local old_path=/usr/bin:/bin
  if [ "$PLATFORM" = windows ]; then
    old_path=$(windows_variable PATH)
  fi
  head -n 3 stdout | diff - <(printf '%s\n' "TARN_JVM_HOME=$jre" \
    "TARN_JVM_PATH=$vm_library" "PATH=$old_path$LIST_SEP$path_folder") &&
    [ "$(wc -l < stdout)" -eq 4 ] || return 1
  local library_path
  library_path=$(sed -n 's/^java.library.path=//p' stdout)
  if [ "$PLATFORM" = windows ]; then
    # The VM's own path starts with the program's folder and holds PATH;
    # the one the launcher composes would end with the runtime's lib folder.
    case "$library_path" in *"$jre${SEP}lib") return 1 ;; esac
  else
    case "$library_path" in *"$NATIVE_WORK"*) return 1 ;; esac
  fi
}
