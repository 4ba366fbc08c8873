# The option strings JNI_CreateJavaVM receives, in order: the library path
# (the configured one, the launcher's folder, ".", the search path as it
# was, the runtime's lib folder), the class path with its references
# expanded (an unset variable stays as written), then the VM parameters
# split at spaces, unquoted and with a percentage rewritten. The VM also
# inherits TARN_JVM_PATH, TARN_JVM_HOME and the search path with the
# runtime's folder added. A Library Path that ends in the list separator
# gets no second one.
CASES=(plain trailing_separator)
RUNTIME=stand-in
crlf=$'\r\n'
if [ "$PLATFORM" = windows ]; then
  native='C:\native'
  app='C:\App'
  library="$NATIVE_WORK\\jre\\bin\\server\\jvm.dll"
  bin="$NATIVE_WORK\\jre\\bin"
else
  native=/native
  app=/app
  library="$NATIVE_WORK/jre/lib/server/libjvm.so"
  bin="$NATIVE_WORK/jre/lib"
fi
home="$NATIVE_WORK${SEP}jre"
configured_library_path="$native"
[ "$CASE" = trailing_separator ] && configured_library_path="$native$LIST_SEP"
# The launcher inherits the harness's search path; Wine makes its own.
old_search_path="$PATH"
[ "$PLATFORM" = windows ] && old_search_path='C:\windows\system32;C:\windows;C:\windows\system32\wbem;C:\windows\system32\WindowsPowershell\v1.0'

INI="[Java Runtime Environment]${crlf}Main Class=standin.Returns${crlf}"
INI+="Library Path=$configured_library_path${crlf}"
INI+="Virtual Machine Parameters=-Xmx10:64:64P   -Dname=\"a b\" -Da=\"x\"\"y -Dx=\"a b${crlf}"
INI+="[Class Path]${crlf}Class Path=%STAND_IN_APP%${SEP}app.jar$LIST_SEP%STAND_IN_UNSET%${SEP}lib.jar${crlf}"
RUN_ENVIRONMENT=("STAND_IN_APP=$app")

RECORD_KINDS="option jvmPath jvmHome searchPath"
EXPECTED_RECORD="option -Djava.library.path=$native$LIST_SEP$NATIVE_WORK$SEP$LIST_SEP.$LIST_SEP$old_search_path$LIST_SEP$home${SEP}lib
option -Djava.class.path=$app${SEP}app.jar$LIST_SEP%STAND_IN_UNSET%${SEP}lib.jar
option -Xmx65536K
option -Dname=a b
option -Da=x\"y
option -Dx=\"a
option b
jvmPath $library
jvmHome $home
searchPath $old_search_path$LIST_SEP$bin
"
