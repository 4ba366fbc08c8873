# "Class Data Cache=yes" on each real Windows runtime. As shipped, Java 11
# is before the VM writes its own archive, and the jlink images of Java 21
# and 25 carry no base archive beside their VM library: each start leaves
# the archive options out, says why in the trace, and runs the program as
# without the key. With the base archives that the runtime's own
# "java -Xshare:dump" writes (the case with_base_archive, for 21 and 25), a
# first start writes the program's archive in the user's cache folder; once
# app.jar has changed, the next start writes a new archive in its place, and
# the one after maps the main class from it.
WINDOWS_ONLY=yes
CASES=(as_shipped with_base_archive)
RUNTIME=jdk
CLASSES=1
crlf=$'\r\n'
# The product's folder in the cache is named afresh for each run and removed.
product="Cache Test $$"
code='{0F9A3C2E-5B7D-4E61-8A90-1C2D3E4F5A6B}'
INI="[Product Information]${crlf}Product Name=$product${crlf}Product Code=$code${crlf}"
INI+="[Java Runtime Environment]${crlf}Main Class=tarn.fixtures.PrintArguments${crlf}Class Data Cache=yes${crlf}"
INI+="Virtual Machine Parameters=-Xlog:class+load=info:file=load.txt${crlf}[Class Path]${crlf}Class Path=app.jar${crlf}"
ARGS=(cached)
RUN_ENVIRONMENT=(TARN_TRACE=1)
EXPECTED_STDOUT=$'count 1\n<cached>\n'
unset EXPECTED_STDERR
reason=""
if [ "$JAVA_FEATURE" = 11 ]; then
  reason="the runtime is Java $JAVA_VERSION, before 19"
elif [ "$CASE" = as_shipped ] && [ ! -f "${TARN_TEST_JDK_HOME:-}/bin/server/classes.jsa" ]; then
  reason="the runtime has no base class-data archive beside its VM library"
fi

setup() {
  python3 - <<'PY' || return 1
import os, zipfile
with zipfile.ZipFile("app.jar", "w") as jar:
    for root, _, files in os.walk("classes"):
        for name in files:
            path = os.path.join(root, name)
            jar.write(path, os.path.relpath(path, "classes"))
PY
  local cache_root
  cache_root=$(windows_variable LOCALAPPDATA)
  cache_folder=$("${RUNNER[@]}" winepath -u "$cache_root" | tr -d '\r')
  [ -d "$cache_folder" ] || { echo "LOCALAPPDATA ($cache_root) is not a folder at $cache_folder"; return 1; }
  [ "$CASE" = with_base_archive ] && [ -z "$reason" ] || return 0
  # The runtime as links to the fetched one's files, but for the VM's own
  # folder, where the base archives are written.
  rm jre && mkdir jre && cp -rs "$TARN_TEST_JDK_HOME/." jre/ && rm -r jre/bin/server &&
    cp -r "$TARN_TEST_JDK_HOME/bin/server" jre/bin/server || return 1
  "${RUNNER[@]}" jre/bin/java.exe -Xshare:dump >dump.log 2>&1 &&
    "${RUNNER[@]}" jre/bin/java.exe -XX:-UseCompressedOops -Xshare:dump >>dump.log 2>&1 ||
    { echo "java -Xshare:dump failed:"; cat dump.log; return 1; }
  # The first start writes the program's archive as the VM ends.
  "${RUNNER[@]}" ./tool.exe first >first.out 2>&1 || { echo "the first start failed:"; cat first.out; return 1; }
  local archives=("$cache_folder/$product/$code"/tool-*.jsa)
  [ -f "${archives[0]}" ] || { echo "the first start wrote no archive:"; cat first.out; return 1; }
  # A product update: the VM refuses an archive of the old app.jar.
  echo update >>app.jar
  touch -d "+1 minute" app.jar
  TARN_TRACE=1 "${RUNNER[@]}" ./tool.exe second >second.out 2>&1 ||
    { echo "the second start failed:"; cat second.out; return 1; }
  local after=("$cache_folder/$product/$code"/tool-*)
  [ "${#after[@]}" = 2 ] && [ "${after[0]}" != "${archives[0]}" ] && [ "${after[1]}" = "${after[0]}.lock" ] || {
    echo "after the update the cache holds ${after[*]##*/}, the first archive was ${archives[0]##*/}:"
    grep "class-data" second.out
    return 1
  }
}

verify() {
  local cache_lines
  cache_lines=$(grep '^tarn: class-data cache' stderr)
  if [ -n "$reason" ]; then
    [ "$cache_lines" = "tarn: class-data cache: off, $reason" ] || { echo "the trace says: $cache_lines"; return 1; }
    ! grep -q '^tarn: VM option -XX:SharedArchiveFile' stderr || { echo "the archive options reached the VM"; return 1; }
    return 0
  fi
  grep -q '^tarn: VM option -XX:SharedArchiveFile=.*\\tool-[0-9a-f]\{16\}-[0-9a-f]\{16\}\.jsa$' stderr &&
    grep -q '^tarn: VM option -XX:+AutoCreateSharedArchive$' stderr ||
    { echo "the archive options did not reach the VM:"; cat stderr; return 1; }
  grep -q 'tarn.fixtures.PrintArguments source: shared objects file (top)' load.txt ||
    { echo "the main class was not mapped from the archive:"; grep PrintArguments load.txt; return 1; }
}

cleanup() {
  [ -n "${cache_folder:-}" ] && rm -rf "${cache_folder:?}/$product"
  return 0
}
