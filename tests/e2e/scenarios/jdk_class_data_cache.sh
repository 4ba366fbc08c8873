# "Class Data Cache=yes" on each real Windows runtime: Java 11 is before the
# VM writes its own archive, and the jlink images of Java 21 and 25 carry no
# base archive beside their VM library, so each start leaves the archive
# options out, says why in the trace, and runs the program as it runs
# without the key. A runtime that has its base archive gets the options.
WINDOWS_ONLY=yes
RUNTIME=jdk
CLASSES=1
crlf=$'\r\n'
INI="[Product Information]${crlf}Product Name=Cache Test${crlf}Product Code={0F9A3C2E-5B7D-4E61-8A90-1C2D3E4F5A6B}${crlf}"
INI+="[Java Runtime Environment]${crlf}Main Class=tarn.fixtures.PrintArguments${crlf}Class Data Cache=yes${crlf}"
INI+="[Class Path]${crlf}Class Path=classes${crlf}"
ARGS=(cached)
RUN_ENVIRONMENT=(TARN_TRACE=1)
EXPECTED_STDOUT=$'count 1\n<cached>\n'
unset EXPECTED_STDERR
version=$(tr -d '\r' <"${TARN_TEST_JDK_HOME:-}/release" 2>/dev/null | sed -n 's/^JAVA_VERSION="\(.*\)"$/\1/p')
if [[ "$version" == 11.* ]]; then
  reason="the runtime is Java $version, before 19"
elif [ ! -f "${TARN_TEST_JDK_HOME:-}/bin/server/classes.jsa" ]; then
  reason="the runtime has no base class-data archive beside its VM library"
else
  reason=""
fi
verify() {
  local cache_lines
  cache_lines=$(grep '^tarn: class-data cache' stderr)
  if [ -n "$reason" ]; then
    [ "$cache_lines" = "tarn: class-data cache: off, $reason" ] || { echo "the trace says: $cache_lines"; return 1; }
    ! grep -q '^tarn: VM option -XX:SharedArchiveFile' stderr || { echo "the archive options reached the VM"; return 1; }
  else
    grep -q '^tarn: VM option -XX:SharedArchiveFile=' stderr || { echo "the runtime has its base archive, but no archive option reached the VM"; return 1; }
  fi
}
