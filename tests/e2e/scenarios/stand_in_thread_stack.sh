# The stack of the thread that creates the VM: -Xss8m gives 8 MiB and the
# VM's defaults are not asked for; without -Xss the launcher asks them and
# the thread gets the VM's javaStackSize (the stand-in reports 3 MiB).
# The stack is reserved, not committed: with -Xss512m main takes 500 MiB of
# it, page by page. -Xss1900m fits a 64-bit process; a 32-bit one (2 GiB of
# addresses, its libraries spread over them) has no such room, and the
# launcher says so and ends: the VM is never created on the main thread's
# small stack.
CASES=(xss8m vm_default xss512m_used xss1900m)
RUNTIME=stand-in
crlf=$'\r\n'
class=Returns
case "$CASE" in
  xss8m) stack=-Xss8m ;;
  vm_default) stack="" ;;
  # A stack overflow leaves a Wine process hanging: it fails the case in time.
  xss512m_used) stack=-Xss512m class=UsesStack ARGS=(500) RUN_TIMEOUT=60 ;;
  xss1900m) stack=-Xss1900m ;;
esac
INI="[Java Runtime Environment]${crlf}Main Class=standin.$class${crlf}"
[ -n "$stack" ] && INI+="Virtual Machine Parameters=$stack${crlf}"
INI+="[Class Path]${crlf}Class Path=app.jar${crlf}"
RECORD_KINDS="defaults stack stackUsed"
case "$CASE" in
  xss8m) EXPECTED_RECORD=$'stack 8388608\n' ;;
  vm_default) EXPECTED_RECORD=$'defaults 0x00010001\nstack 3145728\n' ;;
  xss512m_used) EXPECTED_RECORD=$'stack 536870912\nstackUsed 500\n' ;;
  xss1900m)
    if [ "$PLATFORM" = windows ] && [ "$LAUNCHER_BITS" = 32 ]; then
      # 8: ERROR_NOT_ENOUGH_MEMORY.
      EXPECTED_STDOUT="Error: Windows exception: failed to start the Java VM thread with a stack of 1945600 KiB (errno = 8).
 
"
      EXPECTED_EXIT=255
      verify() {
        [ ! -e record ] || { echo "the VM was created after all:"; cat record; return 1; }
      }
    else
      EXPECTED_RECORD=$'stack 1992294400\n'
    fi
    ;;
esac
