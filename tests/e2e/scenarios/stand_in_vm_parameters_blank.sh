# VM parameters that begin with a blank give no empty option, which would
# keep the VM from being created: a quoted value with a leading blank, and
# the "+" layering of an empty value with one that begins with a blank.
CASES=(quoted_leading_blank layered_leading_blank only_blanks)
RUNTIME=stand-in
crlf=$'\r\n'
INI="[Java Runtime Environment]${crlf}Main Class=standin.Returns${crlf}"
case "$CASE" in
  quoted_leading_blank) INI+="Virtual Machine Parameters=\"  -Dx=1 -Dy=2\"${crlf}" ;;
  layered_leading_blank)
    INI+="Virtual Machine Parameters=${crlf}"
    INI+="[Java Runtime Environment+]${crlf}Virtual Machine Parameters=\" -Dx=1 -Dy=2\"${crlf}"
    ;;
  only_blanks) INI+="Virtual Machine Parameters=\"   \"${crlf}" ;;
esac
INI+="[Class Path]${crlf}Class Path=app.jar${crlf}"
RECORD_KINDS="option main"
EXPECTED_RECORD=$'option -Djava.class.path=app.jar\n'
[ "$CASE" = only_blanks ] || EXPECTED_RECORD+=$'option -Dx=1\noption -Dy=2\n'
EXPECTED_RECORD+=$'main standin/Returns\n'
