# VM parameters that give memory as a share of the machine: each reaches
# the VM in kilobytes, figured from the machine's memory (physical for P,
# the process's free address space for t), and -Xss given so also sizes
# the VM thread's stack.
RUNTIME=stand-in
crlf=$'\r\n'
INI="[Java Runtime Environment]${crlf}Main Class=standin.Returns${crlf}"
INI+="Virtual Machine Parameters=-Xmx1P -Xms50t -Xss1:4:4P -XMX50P${crlf}"
INI+="[Class Path]${crlf}Class Path=app.jar${crlf}"
RECORD_KINDS="stack"
# 1 % of 4 MiB and more lies below the 4-megabyte minimum.
EXPECTED_RECORD=$'stack 4194304\n'
verify() {
  local total_kilobytes expected
  total_kilobytes=$(awk '/^MemTotal:/ { print $2 }' /proc/meminfo)
  # A 32-bit launcher gets the physical memory as a 32-bit program sees it:
  # at most 2 GB less one byte (it is not large-address aware), whatever the
  # machine has.
  if [ "$LAUNCHER_BITS" = 32 ] && [ "$total_kilobytes" -gt $((0x7FFFFFFF >> 10)) ]; then
    total_kilobytes=$((0x7FFFFFFF >> 10))
  fi
  expected=$(awk -v kb="$total_kilobytes" 'BEGIN { printf "%d", kb * 0.01 }')
  local options
  options=$(grep '^option -X' record)
  local wanted="option -Xmx${expected}K"
  if ! grep -qx -- "$wanted" <<<"$options"; then
    echo "no '$wanted' among:"; echo "$options"; return 1
  fi
  grep -qxE -- 'option -Xms[0-9]+K' <<<"$options" &&
    grep -qx -- 'option -Xss4096K' <<<"$options" &&
    grep -qx -- 'option -XMX50P' <<<"$options" ||
    { echo "unexpected options:"; echo "$options"; return 1; }
}
