# Text outside ASCII reaches Java as the same characters whatever the VM's
# own default character set is: the arguments from the command line and
# from Cmd, and the name of the Output File. Under ISO-8859-1 a VM that was
# handed the bytes would read each UTF-8 "é" as two characters.
# The Windows launcher's narrow text is the ANSI code page, not UTF-8:
# jdk_code_page_text shows the same there.
HOST_ONLY=yes
CASES=(default latin1)
RUNTIME=jdk
CLASSES=1
RUN_ENVIRONMENT=(LC_ALL=C.UTF-8)
crlf=$'\r\n'
INI="[Java Runtime Environment]${crlf}Main Class=tarn.fixtures.PrintArguments${crlf}"
encoding=UTF-8
if [ "$CASE" = latin1 ]; then
  INI+="Virtual Machine Parameters=-Dfile.encoding=ISO-8859-1${crlf}"
  encoding=ISO-8859-1
fi
INI+="[Class Path]${crlf}Class Path=classes${crlf}"
INI+="[Application]${crlf}Cmd=café \"naïve fête\"${crlf}Output File=sortie-é.txt${crlf}"
ARGS=(Grüße "à b")
verify() {
  if [ ! -f sortie-é.txt ]; then
    echo "there is no sortie-é.txt; the folder holds:"
    ls
    return 1
  fi
  # The redirected stream writes in the VM's default character set.
  local text
  text=$(iconv -f "$encoding" -t UTF-8 sortie-é.txt; printf x)
  [ "$text" = $'count 4\n<Grüße>\n<à b>\n<café>\n<naïve fête>\nx' ] || { echo "sortie-é.txt holds: $text"; return 1; }
}
