# The stack of the thread that creates the VM: -Xss8m gives 8 MiB and the
# VM's defaults are not asked for; without -Xss the launcher asks them and
# the thread gets the VM's javaStackSize (the stand-in reports 3 MiB).
CASES=(xss8m vm_default)
RUNTIME=stand-in
crlf=$'\r\n'
INI="[Java Runtime Environment]${crlf}Main Class=standin.Returns${crlf}"
[ "$CASE" = xss8m ] && INI+="Virtual Machine Parameters=-Xss8m${crlf}"
INI+="[Class Path]${crlf}Class Path=app.jar${crlf}"
RECORD_KINDS="defaults stack"
case "$CASE" in
  xss8m) EXPECTED_RECORD=$'stack 8388608\n' ;;
  vm_default) EXPECTED_RECORD=$'defaults 0x00010001\nstack 3145728\n' ;;
esac
