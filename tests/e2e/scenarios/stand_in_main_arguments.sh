# The String[] main receives: the command-line arguments, then the pieces
# of [Application] Cmd split as a command line, in order (with "Cmd
# Position=first" the pieces of Cmd first); with neither, an empty array
# (not null).
CASES=(command_line_and_cmd cmd_first none)
RUNTIME=stand-in
crlf=$'\r\n'
INI="[Application]${crlf}"
[ "$CASE" != none ] && INI+="Cmd=-verbose \"two words\"${crlf}"
[ "$CASE" = cmd_first ] && INI+="Cmd Position=First${crlf}"
INI+="[Java Runtime Environment]${crlf}Main Class=standin.Returns${crlf}[Class Path]${crlf}Class Path=app.jar${crlf}"
RECORD_KINDS="main arguments argument detach destroy"
case "$CASE" in
  command_line_and_cmd)
    ARGS=(a "b c")
    EXPECTED_RECORD=$'main standin/Returns\narguments 4\nargument a\nargument b c\nargument -verbose\nargument two words\ndetach\ndestroy\n'
    ;;
  cmd_first)
    ARGS=(a "b c")
    EXPECTED_RECORD=$'main standin/Returns\narguments 4\nargument -verbose\nargument two words\nargument a\nargument b c\ndetach\ndestroy\n'
    ;;
  none)
    EXPECTED_RECORD=$'main standin/Returns\narguments 0\ndetach\ndestroy\n'
    ;;
esac
