# A long argument list is handed over without piling up local references:
# the VM's own JNI checks have nothing to say.
RUNTIME=jdk
CLASSES=1
crlf=$'\r\n'
INI="[Java Runtime Environment]${crlf}Main Class=tarn.fixtures.PrintArguments${crlf}"
INI+="Virtual Machine Parameters=-Xcheck:jni${crlf}[Class Path]${crlf}Class Path=classes${crlf}"
ARGS=()
EXPECTED_STDOUT="count 200"$'\n'
for ((i = 1; i <= 200; i++)); do
  ARGS+=("argument $i")
  EXPECTED_STDOUT+="<argument $i>"$'\n'
done
