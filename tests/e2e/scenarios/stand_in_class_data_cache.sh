# "Class Data Cache=yes": a runtime of Java 19 or later (by its release
# file) with its base archive beside the VM library gets the archive in the
# user's cache folder, below the product's name and code, and the options
# that ask the VM to map it and write it at exit, between the class path and
# the configured VM parameters. Every reason not to leaves the options
# exactly as they are without the key. When a JAR has changed since the
# archive was named (outdated_archive), the start names a new one and
# removes the outdated archive and its lock. An archive that the VM wrote
# read-only (read_only_archive) is used, and made writable so that the VM
# can replace it should it refuse it. With "Relative To=launcher" the
# cache sees the class path as resolved: a folder beside the launcher
# counts, wherever the launcher was started.
CASES=(on outdated_archive read_only_archive java_17 no_release_file no_base_archive own_sharing folder_through_manifest cache_not_writable folder_beside_the_launcher)
RUNTIME=stand-in
crlf=$'\r\n'
code='{0F9A3C2E-5B7D-4E61-8A90-1C2D3E4F5A6B}'
parameters="-Xmx64m"
[ "$CASE" = own_sharing ] && parameters="-Xmx64m -Xshare:off"
class_path=app.jar
[ "$CASE" = folder_through_manifest ] && class_path=boot.jar
class_path_key="Class Path=$class_path${crlf}"
if [ "$CASE" = folder_beside_the_launcher ]; then
  START_FOLDER=elsewhere
  class_path_key="Class Path=classes${crlf}Relative To=launcher${crlf}"
  class_path="$NATIVE_WORK${SEP}classes"
fi
# The user's cache folder as the launcher sees it (cache_root) and as this
# script reaches it (cache_folder). Wine gives a program the profile's own
# LOCALAPPDATA whatever the environment says, so on Windows the product is
# named afresh for each run and its folder removed afterwards.
product="Cache Test $$"
cache_root="$NATIVE_WORK${SEP}cache"
cache_folder="$WORK/cache"
# Only on the host: there Wine's own runner finds its files through it.
[ "$PLATFORM" = host ] && RUN_ENVIRONMENT=("XDG_CACHE_HOME=$cache_root")
INI="[Product Information]${crlf}Product Name=$product${crlf}Product Code=$code${crlf}"
INI+="[Java Runtime Environment]${crlf}Main Class=standin.Returns${crlf}Class Data Cache=yes${crlf}"
INI+="Virtual Machine Parameters=$parameters${crlf}[Class Path]${crlf}$class_path_key"

setup() {
  if [ "$PLATFORM" = windows ]; then
    cache_root=$(windows_variable LOCALAPPDATA)
    cache_folder=$("${RUNNER[@]}" winepath -u "$cache_root" | tr -d '\r')
    [ -d "$cache_folder" ] || { echo "LOCALAPPDATA ($cache_root) is not a folder at $cache_folder"; return 1; }
  fi
  expect
  mkdir -p "$cache_folder" elsewhere
  # A file where the product's folder belongs.
  [ "$CASE" = cache_not_writable ] && : >"$cache_folder/$product"
  local server=jre/lib/server
  [ "$PLATFORM" = windows ] && server=jre/bin/server
  case "$CASE" in
    java_17) printf 'JAVA_VERSION="17.0.2"\nIMPLEMENTOR="Test"\n' >jre/release ;;
    no_release_file) ;;
    *) printf 'IMPLEMENTOR="Test"\r\nJAVA_VERSION="25.0.1"\r\n' >jre/release ;;
  esac
  if [ "$CASE" != no_base_archive ]; then
    : >"$server/classes.jsa"
    [ "$LAUNCHER_BITS" = 64 ] && : >"$server/classes_nocoops.jsa"
  fi
  : >app.jar
  mkdir -p classes/standin && : >classes/standin/Returns.class
  python3 - <<'PY'
import zipfile
with zipfile.ZipFile("boot.jar", "w", zipfile.ZIP_DEFLATED) as jar:
    jar.writestr("META-INF/MANIFEST.MF", "Manifest-Version: 1.0\r\nClass-Path: lib/app.jar\r\n  classes/\r\n\r\n")
PY
  [ "$CASE" = outdated_archive ] || [ "$CASE" = read_only_archive ] || return 0
  # A start before names the archive (the stand-in writes none: it is put
  # there as the VM would have), then app.jar changes, or the archive is
  # left read-only.
  (
    [ "$PLATFORM" = host ] && export "${RUN_ENVIRONMENT[@]}"
    "${RUNNER[@]}" "./tool$([ "$PLATFORM" = windows ] && echo .exe)" >before.out 2>&1
  ) || { echo "the start before the update failed:"; cat before.out; return 1; }
  local locks=("$cache_folder/$product/$code"/tool-*.jsa.lock)
  [ "${#locks[@]}" = 1 ] && [ -f "${locks[0]}" ] || { echo "the start before the update named no archive"; return 1; }
  outdated=${locks[0]%.lock}
  echo archive >"$outdated"
  if [ "$CASE" = read_only_archive ]; then
    chmod 0444 "$outdated"
  else
    echo update >>app.jar
  fi
}

RECORD_KINDS="option"
RECORD_FILTER='/^option -Djava\.library\.path=/d; s/tool-[0-9a-f]\{16\}-[0-9a-f]\{16\}\.jsa$/tool-HASH-STAMPS.jsa/'
expect() {
  EXPECTED_RECORD="option -Djava.class.path=$class_path
"
  if [ "$CASE" = on ] || [ "$CASE" = outdated_archive ] || [ "$CASE" = read_only_archive ]; then
    EXPECTED_RECORD+="option -XX:SharedArchiveFile=$cache_root${SEP}$product${SEP}$code${SEP}tool-HASH-STAMPS.jsa
option -XX:+AutoCreateSharedArchive
option -Xlog:cds*=off
"
  fi
  for parameter in $parameters; do
    EXPECTED_RECORD+="option $parameter
"
  done
}
expect

verify() {
  local folder="$cache_folder/$product/$code"
  if [ "$CASE" = on ]; then
    # The lock beside the archive that only one start at a time holds.
    compgen -G "$folder/tool-*.jsa.lock" >/dev/null || { echo "no lock file in $folder"; return 1; }
  elif [ "$CASE" = outdated_archive ]; then
    local left
    left=$(cd "$folder" && echo *)
    [[ "$left" =~ ^tool-[0-9a-f]{16}-[0-9a-f]{16}\.jsa\.lock$ ]] && [ "$folder/$left" != "$outdated.lock" ] ||
      { echo "the cache folder holds: $left (the outdated archive was ${outdated##*/})"; return 1; }
  elif [ "$CASE" = read_only_archive ]; then
    # Its owner may write it again (a test run as root could write it anyway).
    [ "$(stat -c %a "$outdated")" = 644 ] && [ "$(cat "$outdated")" = archive ] ||
      { echo "the archive is $(stat -c %a "$outdated"), holding: $(cat "$outdated")"; return 1; }
  elif [ -e "$folder" ]; then
    # Asked for nothing, the launcher made nothing: the checks come first.
    echo "the cache folder was made for case $CASE"
    return 1
  fi
}

cleanup() {
  rm -rf "${cache_folder:?}/$product"
}
