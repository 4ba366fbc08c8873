#!/usr/bin/env bash
# Runs one end-to-end scenario: copies the launcher into a fresh folder as
# "tool" (keeping its extension), packs an embedded configuration into it
# when the scenario has one, writes the scenario's ini beside it, runs it
# with the scenario's arguments and compares standard output, standard
# error and the exit code with what the scenario expects.
#
#   run-scenario.sh SCENARIO LAUNCHER [RUNNER...]
#
# The packer is the command in TARN_PACKER (its last word the program).
#
# A scenario is a bash file that may set:
#   INI              text of tool.ini (no file when unset)
#   EMBEDDED         INI text to pack into the launcher (not packed when unset)
#   PACK_UPGRADE_CODE, PACK_PASS_PHRASE   the keys it is packed with
#   PACK_OPTIONS     array of the packer's face options given with EMBEDDED
#                    (such as --version-info version.txt); the files they
#                    name are written by the function before_pack
#   ARGS             array of arguments
#   EXPECTED_STDOUT  exact standard output (default: nothing)
#   EXPECTED_STDERR  exact standard error (default: nothing)
#                    A scenario that unsets one of these leaves that stream
#                    to its verify function (the files stdout and stderr),
#                    for text that differs between Java runtimes.
#   EXPECTED_EXIT    exit status as the shell sees it (-1 is 255)
#   RUNTIME          the Java runtime beside the launcher, in its "jre" folder:
#                    none (the default), jdk (a real runtime from
#                    TARN_TEST_JDK_HOME: the machine's JDK for the host
#                    launcher, each real Windows runtime in turn for the
#                    64-bit Windows launcher) or stand-in (the stand-in VM library
#                    from TARN_STAND_IN_VM, or TARN_STAND_IN_VM_PARTIAL when
#                    STAND_IN=partial)
#   SPLASH           the stand-in runtime's splash screen library (bin\splashscreen.dll,
#                    lib/libsplashscreen.so): whole (the default: TARN_STAND_IN_SPLASH),
#                    unscaled (TARN_STAND_IN_SPLASH_UNSCALED, without the scaled
#                    entry points), partial (TARN_STAND_IN_SPLASH_PARTIAL, without
#                    the calls that load an image), empty (an empty file, which
#                    the system cannot load) or none
#   CLASSES          when set, the compiled Java fixtures (TARN_TEST_CLASSES)
#                    are copied into the folder "classes"
#   RUN_ENVIRONMENT  array of NAME=VALUE set for the launcher's run
#   WINDOWS_SET      array of NAME=VALUE that Windows' cmd sets before it
#                    starts the launcher (Windows only): Wine sets APPDATA
#                    and the profile's other folders from its own profile,
#                    whatever the Linux environment says. The arguments
#                    then pass through cmd's command line, so they hold no
#                    quotes and none of its special characters
#   START_FOLDER     the folder, relative to the scenario's, that the
#                    launcher is started from (default: the scenario's own)
#   PROGRAM          the launcher that is run, relative to the scenario's
#                    folder, where setup has put it (default: the copy
#                    "tool" itself), for a launcher of another name or folder
#   RUN_TIMEOUT      when set, the seconds the launcher's run may take; a run
#                    that takes longer is ended and fails the scenario
#   EXPECTED_RECORD  exact text the stand-in VM library records
#   RECORD_KINDS     when set, the kinds (first words) of the record lines
#                    that EXPECTED_RECORD lists; other lines are left out of
#                    the comparison. A "fault" line of the record (a call
#                    that a real VM would not survive) fails any scenario.
#   RECORD_FILTER    when set, a sed script applied to the record lines
#                    before the comparison, for text that differs from run
#                    to run (such as a hash of the run's folder)
#   CASES            array of case names: the scenario is run once per case
#                    (one test each), with CASE holding the case's name
#   HOST_ONLY=yes    the scenario is a test of the host build only (read by
#                    e2e.cmake: a behaviour that the Windows launcher has
#                    otherwise, tested there by its own tests)
#   WINDOWS_ONLY=yes the scenario is a test of the Windows builds only (read
#                    by e2e.cmake: a behaviour that only Windows has)
#   WINDOWS_RUNTIMES=all  the scenario chooses among all the real Windows
#                    runtimes at once (TARN_TEST_WINDOWS_RUNTIMES, entries
#                    "feature=folder" separated by "|"); a test of the 64-bit
#                    Windows build only (read by e2e.cmake)
#   REGISTRY_CASES   array of the cases whose setup writes the runtimes'
#                    registry keys, or "all": those tests take turns with
#                    the other tests that use the keys (read by e2e.cmake)
#   before_pack      function run in the folder before the launcher is
#                    packed (with EMBEDDED only); a non-zero status fails
#                    the scenario
#   setup, verify    functions run in the folder before and after the run;
#                    a non-zero status from verify fails the scenario
#   cleanup          function run in the folder when the scenario ends, as
#                    it may (after a failed setup or run too), to undo what
#                    setup did outside the folder (such as a registry key of
#                    the Wine prefix, which later tests share); a non-zero
#                    status fails the scenario
#
# Before the scenario is read, WORK holds the folder, NATIVE_WORK the same
# folder as the launcher names it, SEP the launcher's path separator and
# LIST_SEP its search-path separator, PLATFORM is windows or host,
# JAVA_FEATURE and JAVA_VERSION give the real runtime's feature release and
# version from its release file (empty without TARN_TEST_JDK_HOME),
# LAUNCHER_BITS is 32 or 64 (from TARN_LAUNCHER_BITS), CASE is the case
# being run (from TARN_SCENARIO_CASE; empty without CASES), and the array
# RUNNER is the command that runs a program of the launcher's kind (Wine
# with the test run's prefix; empty on the host). The function
# windows_variable NAME prints the prefix's value of %NAME% (Windows only).
set -u
scenario="$1"
launcher="$2"
shift 2
runner=("$@")

skip() {
  echo "skipped: $*"
  exit 77
}

work=$(mktemp -d)
finish() {
  local status=0
  if declare -F cleanup >/dev/null; then
    (cd "$work" && cleanup) || { echo "FAIL: the scenario's cleanup failed"; status=1; }
  fi
  rm -rf "$work"
  [ "$status" -eq 0 ] || exit "$status"
}
trap finish EXIT
WORK="$work"
extension=""
case "$launcher" in *.exe) extension=".exe" ;; esac
if [ -n "$extension" ]; then
  PLATFORM=windows
  # Wine shows the root of the Linux file system as drive Z:.
  NATIVE_WORK="Z:${work//\//\\}"
  SEP='\'
  LIST_SEP=';'
else
  PLATFORM=host
  NATIVE_WORK="$work"
  SEP=/
  LIST_SEP=:
fi

CASE="${TARN_SCENARIO_CASE:-}"
LAUNCHER_BITS="${TARN_LAUNCHER_BITS:?says whether the launcher is a 32- or 64-bit program}"
unset INI EMBEDDED CLASSES EXPECTED_RECORD RECORD_KINDS RECORD_FILTER CASES STAND_IN SPLASH RUN_TIMEOUT PROGRAM
unset -f setup verify cleanup before_pack
RUNNER=("${runner[@]}")
windows_variable() {
  # Asked again once when Wine's cmd gives nothing: on a loaded machine it
  # has, now and then, ended without output.
  local value attempt
  for attempt in 1 2; do
    value=$("${RUNNER[@]}" cmd /c "echo %$1%" | tr -d '\r\n')
    [ -n "$value" ] && break
  done
  printf '%s' "$value"
}
PACK_UPGRADE_CODE="{5C7E1D2A-0B3F-4A68-9E21-7D4C3B2A1F60}"
PACK_PASS_PHRASE="pass phrase of the scenarios"
ARGS=()
PACK_OPTIONS=()
RUN_ENVIRONMENT=()
WINDOWS_SET=()
RUNTIME=none
EXPECTED_STDOUT=""
EXPECTED_STDERR=""
EXPECTED_EXIT=0
START_FOLDER=""
JAVA_VERSION=""
if [ -f "${TARN_TEST_JDK_HOME:-}/release" ]; then
  JAVA_VERSION=$(tr -d '\r' <"$TARN_TEST_JDK_HOME/release" | sed -n 's/^JAVA_VERSION="\(.*\)"$/\1/p')
fi
JAVA_FEATURE=${JAVA_VERSION%%.*}
# Up to Java 8 the feature release came second: 1.8.0.
[ "$JAVA_FEATURE" = 1 ] && { JAVA_FEATURE=${JAVA_VERSION#1.}; JAVA_FEATURE=${JAVA_FEATURE%%.*}; }
# shellcheck source=/dev/null
source "$scenario"
if [ "${CASES+set}" = set ] && ! printf '%s\n' "${CASES[@]}" | grep -qxF -- "$CASE"; then
  echo "FAIL: case '$CASE' is not one of the scenario's CASES"
  exit 1
fi

cp "$launcher" "$work/tool$extension"
case "$RUNTIME" in
  none) ;;
  jdk)
    [ -n "${TARN_TEST_JDK_HOME:-}" ] || skip "no JDK is named for this build"
    if [ ! -d "$TARN_TEST_JDK_HOME" ]; then
      echo "FAIL: there is no runtime at $TARN_TEST_JDK_HOME (scripts/install-deps.sh all fetches it)"
      exit 1
    fi
    ln -s "$TARN_TEST_JDK_HOME" "$work/jre"
    ;;
  stand-in)
    library="${TARN_STAND_IN_VM:-}"
    [ "${STAND_IN:-}" = partial ] && library="${TARN_STAND_IN_VM_PARTIAL:-}"
    [ -f "$library" ] || skip "the stand-in VM library has not been built"
    if [ "$PLATFORM" = windows ]; then
      mkdir -p "$work/jre/bin/server"
      cp "$library" "$work/jre/bin/server/jvm.dll"
      : > "$work/jre/bin/java.dll"
      splash_library="$work/jre/bin/splashscreen.dll"
    else
      mkdir -p "$work/jre/lib/server"
      cp "$library" "$work/jre/lib/server/libjvm.so"
      : > "$work/jre/lib/libjava.so"
      splash_library="$work/jre/lib/libsplashscreen.so"
    fi
    # Every stand-in runtime has one, as a runtime with java.desktop does, so
    # that each scenario without "Splash Image" shows that none is loaded.
    case "${SPLASH:-whole}" in
      whole) splash_source="${TARN_STAND_IN_SPLASH:-}" ;;
      unscaled) splash_source="${TARN_STAND_IN_SPLASH_UNSCALED:-}" ;;
      partial) splash_source="${TARN_STAND_IN_SPLASH_PARTIAL:-}" ;;
      empty | none) splash_source="" ;;
      *) echo "FAIL: unknown SPLASH $SPLASH"; exit 1 ;;
    esac
    if [ -f "$splash_source" ]; then
      cp "$splash_source" "$splash_library"
    elif [ -n "${SPLASH:-}" ] && [ "$SPLASH" != empty ] && [ "$SPLASH" != none ]; then
      skip "the stand-in splash screen library has not been built"
    fi
    [ "${SPLASH:-}" = empty ] && : > "$splash_library"
    ;;
  *) echo "FAIL: unknown RUNTIME $RUNTIME"; exit 1 ;;
esac
if [ "${CLASSES+set}" = set ]; then
  [ -d "${TARN_TEST_CLASSES:-}" ] || skip "the Java fixtures are not compiled for this build"
  cp -r "$TARN_TEST_CLASSES" "$work/classes"
fi
if [ "${INI+set}" = set ]; then
  printf '%s' "$INI" > "$work/tool.ini"
fi

cd "$work"
# The host build's registry stand-in reads this folder: empty, so that no
# runtime of the machine takes part unless a scenario puts one there.
mkdir registry
export TARN_REGISTRY="$work/registry"
if [ "${EMBEDDED+set}" = set ]; then
  read -r -a packer <<<"${TARN_PACKER:?names the packer for scenarios with an embedded configuration}"
  if [ ! -f "${packer[-1]}" ]; then
    echo "skipped: there is no packer at ${packer[-1]}; build it first"
    exit 77
  fi
  printf '%s' "$EMBEDDED" > embedded.ini
  if declare -F before_pack >/dev/null; then
    before_pack || { echo "FAIL: the scenario's before_pack failed"; exit 1; }
  fi
  "${packer[@]}" pack "tool$extension" embedded.ini "$PACK_UPGRADE_CODE" "$PACK_PASS_PHRASE" \
    "tool$extension" "${PACK_OPTIONS[@]}" >pack.out 2>&1
  pack_status=$?
  if [ "$pack_status" -eq 77 ] && grep -q '^skipped:' pack.out; then
    cat pack.out
    exit 77
  fi
  if [ "$pack_status" -ne 0 ]; then
    echo "FAIL: packing the launcher failed:"
    cat pack.out
    exit 1
  fi
  rm embedded.ini
fi
if declare -F setup >/dev/null; then
  setup || { echo "FAIL: the scenario's setup failed"; exit 1; }
fi
export TARN_STAND_IN_VM_RECORD="$NATIVE_WORK${SEP}record"
time_limit=()
[ "${RUN_TIMEOUT+set}" = set ] && time_limit=(timeout --kill-after=10 "$RUN_TIMEOUT")
(
  for assignment in "${RUN_ENVIRONMENT[@]}"; do export "$assignment"; done
  program="./${PROGRAM:-tool$extension}"
  if [ -n "$START_FOLDER" ]; then
    cd "$START_FOLDER" || exit 125
    program="$work/${PROGRAM:-tool$extension}"
  fi
  command=("$program")
  if [ "${#WINDOWS_SET[@]}" -gt 0 ]; then
    command=(cmd /c)
    for assignment in "${WINDOWS_SET[@]}"; do command+=(set "$assignment" '&&'); done
    command+=("${program//\//\\}")
  fi
  exec "${time_limit[@]}" "${runner[@]}" "${command[@]}" "${ARGS[@]}"
) >stdout 2>stderr
status=$?
# timeout's own statuses: the run was ended, after TERM or after KILL.
if [ "${#time_limit[@]}" -gt 0 ] && { [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; }; then
  echo "FAIL: the launcher did not end within $RUN_TIMEOUT seconds"
  exit 1
fi
if [ "$status" -eq 77 ] && grep -q '^skipped:' stdout; then
  cat stdout
  exit 77
fi

# A Windows console program writes its line ends as CR LF.
if [ -n "$extension" ]; then
  sed -i 's/\r$//' stdout stderr
  # A real VM of Java 21 or later warns on its standard error, several times
  # a run, that Wine 8 does not implement GetProcessGroupAffinity; Windows
  # itself does, and the line says nothing of the launcher.
  sed -i '/^OpenJDK 64-Bit Server VM warning: Attempt to get process group affinity failed: /d' stderr
fi

failed=0
check() {
  local what="$1" expected="$2" actual_file="$3"
  if [ "$(cat "$actual_file"; printf x)" != "${expected}x" ]; then
    echo "FAIL: $what differs"
    # cat -A shows the line ends and control characters a plain diff hides.
    diff -u --label expected --label actual <(printf '%s' "$expected" | cat -A) <(cat -A "$actual_file") | head -60
    failed=1
  fi
}
[ "${EXPECTED_STDOUT+set}" = set ] && check "standard output" "$EXPECTED_STDOUT" stdout
[ "${EXPECTED_STDERR+set}" = set ] && check "standard error" "$EXPECTED_STDERR" stderr
if [ -f record ]; then
  [ -n "$extension" ] && sed -i 's/\r$//' record
  if grep -q '^fault' record; then
    echo "FAIL: the stand-in VM saw calls a real VM would not survive:"
    grep '^fault' record
    failed=1
  fi
fi
if [ "${EXPECTED_RECORD+set}" = set ]; then
  if [ -f record ]; then
    compared=record
    if [ "${RECORD_KINDS+set}" = set ]; then
      compared=record.compared
      awk -v kinds="$RECORD_KINDS fault" 'BEGIN { n = split(kinds, k, " "); for (i = 1; i <= n; i++) keep[k[i]] = 1 }
        ($1 in keep)' record >"$compared"
    fi
    if [ "${RECORD_FILTER+set}" = set ]; then
      sed -e "$RECORD_FILTER" "$compared" >record.filtered
      compared=record.filtered
    fi
    check "the stand-in VM's record" "$EXPECTED_RECORD" "$compared"
  else
    echo "FAIL: the stand-in VM recorded nothing"
    failed=1
  fi
fi
if declare -F verify >/dev/null; then
  verify || { echo "FAIL: the scenario's verify step failed"; failed=1; }
fi
if [ "$status" -ne "$EXPECTED_EXIT" ]; then
  echo "FAIL: exit status $status, expected $EXPECTED_EXIT"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "ok: $(basename "$scenario")"
exit "$failed"
