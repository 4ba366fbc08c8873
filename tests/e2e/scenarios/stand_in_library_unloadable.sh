# A VM library file that is not a library: message 222 with its path and
# the system's code (193, not a valid image, on Windows; ENOEXEC on the
# host), exit -1, and nothing of it runs.
RUNTIME=stand-in
INI=$'[Java Runtime Environment]\r\nMain Class=standin.Returns\r\n[Class Path]\r\nClass Path=app.jar\r\n'
if [ "$PLATFORM" = windows ]; then
  library_file=jre/bin/server/jvm.dll
  code=193
else
  library_file=jre/lib/server/libjvm.so
  code=8
fi
setup() { printf 'not a library\n' > "$library_file"; }
verify() { [ ! -e record ]; }
EXPECTED_STDOUT="Error: Failed to load Java VM library: $NATIVE_WORK$SEP${library_file//\//$SEP} (errno = $code).
 
"
EXPECTED_EXIT=255
