# A main class whose name is not ASCII is found and run, also where the
# VM's default character set is not the narrow text's.
# The Windows launcher's narrow text is the ANSI code page, not UTF-8:
# jdk_code_page_text shows the same there.
HOST_ONLY=yes
CASES=(default latin1)
RUNTIME=jdk
CLASSES=1
RUN_ENVIRONMENT=(LC_ALL=C.UTF-8)
crlf=$'\r\n'
INI="[Java Runtime Environment]${crlf}Main Class=tarn.fixtures.Grüße${crlf}"
EXPECTED_STDOUT=$'Grüße from Grüße\n'
if [ "$CASE" = latin1 ]; then
  INI+="Virtual Machine Parameters=-Dfile.encoding=ISO-8859-1${crlf}"
  # System.out writes in that character set too.
  EXPECTED_STDOUT="$(printf '%s' "$EXPECTED_STDOUT" | iconv -f UTF-8 -t ISO-8859-1)"$'\n'
fi
INI+="[Class Path]${crlf}Class Path=classes${crlf}"
