# A VM library built for another machine than the launcher (a 32-bit one
# for the 64-bit launcher, a 64-bit one for the 32-bit launcher) could
# never load, so it counts as absent and the search goes on: past the
# configured "JRE Path" to a registered runtime or to the runtime beside
# the launcher, and within a home to its next kind of VM. A library of the
# launcher's own machine that is no library still ends in message 222:
# the loader, not the header, says what is wrong with it.
CASES=(configured_then_registered configured_then_beside next_vm_kind own_machine_but_no_library)
REGISTRY_CASES=(configured_then_registered)
crlf=$'\r\n'
INI="[Java Runtime Environment]${crlf}Main Class=standin.Returns${crlf}"
INI+="Minimum Version=1.5${crlf}Maximum Version=any${crlf}"
case "$CASE" in
  configured_then_*) INI+="JRE Path=$NATIVE_WORK${SEP}other${crlf}" ;;
esac
INI+="[Class Path]${crlf}Class Path=app.jar${crlf}"
[ "$CASE" = configured_then_registered ] || RUNTIME=stand-in

if [ "$PLATFORM" = windows ]; then
  library_in=(bin server jvm.dll)
  client_in=(bin client jvm.dll)
  marker=bin/java.dll
  other_machine=pe-i386
  [ "$LAUNCHER_BITS" = 32 ] && other_machine=pe-amd64
  registry_view="/reg:$LAUNCHER_BITS"
  launcher_file=tool.exe
else
  launcher_file=tool
  library_in=(lib server libjvm.so)
  client_in=(lib client libjvm.so)
  marker=lib/libjava.so
  other_machine=elf32-i386
  [ "$LAUNCHER_BITS" = 32 ] && other_machine=elf64-x86-64
fi
joined() { local IFS="$1"; shift; echo "$*"; }
vm_library="$(joined / "${library_in[@]}")"
native_vm_library="$(joined "$SEP" "${library_in[@]}")"

# The first bytes of a library built for `machine`: the DOS header pointing
# at the PE signature (at 0x80) and the file header's machine, or the ELF
# identification, type (shared object) and machine.
image_header() {
  case "$1" in
    pe-*)
      printf 'MZ'; head -c 58 /dev/zero; printf '\x80\x00\x00\x00'; head -c 64 /dev/zero; printf 'PE\0\0'
      if [ "$1" = pe-i386 ]; then printf '\x4c\x01'; else printf '\x64\x86'; fi
      head -c 18 /dev/zero
      ;;
    elf32-i386) printf '\x7fELF\x01\x01\x01'; head -c 9 /dev/zero; printf '\x03\x00\x03\x00' ;;
    elf64-x86-64) printf '\x7fELF\x02\x01\x01'; head -c 9 /dev/zero; printf '\x03\x00\x3e\x00' ;;
  esac
}

# The launcher's own first bytes up to its machine field, which name this
# machine, and no more: a real image's further headers would point the
# loader at parts that are not there, which glibc's dlopen does not survive.
own_machine_header() {
  if [ "$PLATFORM" = windows ]; then
    local signature
    signature=$(od -An -tu4 -j60 -N4 "$launcher_file")
    head -c $((signature + 6)) "$launcher_file"
  else
    head -c 20 "$launcher_file"
  fi
}

# A Java home at `folder` whose VM library (at `relative`) is built for
# another machine.
other_machine_home() {
  local folder="$1" relative="$2"
  mkdir -p "$folder/$(dirname "$relative")" "$folder/$(dirname "$marker")"
  : > "$folder/$marker"
  { image_header "$other_machine"; head -c 4096 /dev/zero; } > "$folder/$relative"
}

registry_key='HKLM\Software\JavaSoft'
setup() {
  case "$CASE" in
    configured_then_registered)
      other_machine_home other "$vm_library"
      mkdir -p "registered/$(dirname "$vm_library")"
      cp "${TARN_STAND_IN_VM:?}" "registered/$vm_library"
      : > "registered/$marker"
      if [ "$PLATFORM" = windows ]; then
        # A prefix that has runtimes registered already is left alone.
        if "${RUNNER[@]}" reg query "$registry_key" "$registry_view" >/dev/null 2>&1; then
          skip "the test prefix has $registry_key already"
        fi
        registry_written=yes
        "${RUNNER[@]}" reg add "$registry_key\\Java Runtime Environment\\1.8.0" /v JavaHome /t REG_SZ \
          /d "$NATIVE_WORK${SEP}registered" /f "$registry_view" >/dev/null
      else
        local key="registry/HKEY_LOCAL_MACHINE/Software/JavaSoft/Java Runtime Environment/1.8.0"
        mkdir -p "$key" && printf '%s' "$NATIVE_WORK/registered" > "$key/JavaHome"
      fi
      ;;
    configured_then_beside) other_machine_home other "$vm_library" ;;
    next_vm_kind) other_machine_home jre "$(joined / "${client_in[@]}")" ;;
    own_machine_but_no_library)
      own_machine_header > "jre/$vm_library" && printf 'not a library\n' >> "jre/$vm_library"
      ;;
  esac
}
cleanup() {
  [ "${registry_written:-}" = yes ] || return 0
  "${RUNNER[@]}" reg delete "$registry_key" /f "$registry_view" >/dev/null 2>&1
}

case "$CASE" in
  configured_then_registered) vm_home=registered ;;
  *) vm_home=jre ;;
esac
case "$CASE" in
  own_machine_but_no_library)
    code=8
    [ "$PLATFORM" = windows ] && code=193
    verify() { [ ! -e record ]; }
    EXPECTED_STDOUT="Error: Failed to load Java VM library: $NATIVE_WORK$SEP$vm_home$SEP$native_vm_library (errno = $code).
 
"
    EXPECTED_EXIT=255
    ;;
  *)
    RECORD_KINDS="jvmPath main"
    EXPECTED_RECORD="jvmPath $NATIVE_WORK$SEP$vm_home$SEP$native_vm_library
main standin/Returns
"
    ;;
esac
