# The variables the launcher sets and the library path it composes. With
# System Path and Library Path: System Path before the old PATH and the
# runtime's lib folder after it; Library Path, then the launcher's folder,
# the current folder, the old PATH and the runtime's lib folder. A System
# Path and a Library Path that end with the separator get no second one.
# With neither: PATH gains only the runtime's lib folder, and the VM keeps
# its own library path (no option names one). On Windows the runtime's bin
# folder is what PATH gains, and the old PATH is the one Wine gives its
# programs.
CASES=(plain trailing_separators without_paths)
RUNTIME=jdk
CLASSES=1
jre="$NATIVE_WORK${SEP}jre"
if [ "$PLATFORM" = windows ]; then
  tools='C:\tools' native='C:\native'
  # A runtime with a client VM (Java 11's) has it taken first.
  vm_kind=server
  [ -f "${TARN_TEST_JDK_HOME:-}/bin/client/jvm.dll" ] && vm_kind=client
  vm_library="$jre\\bin\\$vm_kind\\jvm.dll" path_folder="$jre\\bin"
else
  RUN_ENVIRONMENT=(PATH=/usr/bin:/bin)
  tools=/opt/tools native=/opt/native
  vm_library="$jre/lib/server/libjvm.so" path_folder="$jre/lib"
fi
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.PrintEnvironment\r\n'
if [ "$CASE" != without_paths ]; then
  ending=""
  [ "$CASE" = trailing_separators ] && ending="$LIST_SEP"
  INI+="System Path=$tools$ending"$'\r\n'"Library Path=$native$ending"$'\r\n'
fi
INI+=$'[Class Path]\r\nClass Path=classes\r\n'
unset EXPECTED_STDOUT
verify() {
  local old_path=/usr/bin:/bin
  if [ "$PLATFORM" = windows ]; then
    old_path=$(windows_variable PATH)
  fi
  if [ "$CASE" != without_paths ]; then
    diff - stdout <<EXPECTED
TARN_JVM_HOME=$jre
TARN_JVM_PATH=$vm_library
PATH=$tools$LIST_SEP$old_path$LIST_SEP$path_folder
java.library.path=$native$LIST_SEP$NATIVE_WORK$SEP$LIST_SEP.$LIST_SEP$old_path$LIST_SEP$jre${SEP}lib
EXPECTED
    return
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
