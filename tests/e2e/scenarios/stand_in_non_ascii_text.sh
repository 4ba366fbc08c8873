# Text outside ASCII reaches Java as its characters, converted from the
# ANSI code page by the launcher itself: the main class, the arguments
# from the command line and from Cmd, and the Output File's name. Under
# Wine the code page follows the locale: 1252 for German, 932 (double-byte,
# where a character's second byte may be a backslash) for Japanese. The
# configuration file is written in that code page; the host's is UTF-8.
# A thread's own locale may have another code page (a new thread need not
# take the system's): cp1252_vm_thread_cp1251 gives the thread that creates
# the VM, and converts the texts, a Russian locale (1049, code page 1251),
# and the texts still arrive as they were written.
CASES=(cp1252 cp932 cp1252_vm_thread_cp1251)
RUNTIME=stand-in
crlf=$'\r\n'
thread_locale=""
case "$CASE" in
  cp1252|cp1252_vm_thread_cp1251)
    locale=de_DE.UTF-8 code_page=CP1252
    class=Grüße word=Straße phrase="naïve fête" file=sortie-é.txt
    [ "$CASE" = cp1252_vm_thread_cp1251 ] && thread_locale=1049
    ;;
  cp932)
    locale=ja_JP.UTF-8 code_page=CP932
    class=表示 word=日本語 phrase="表 ソ" file=出力.txt
    ;;
esac
INI="[Java Runtime Environment]${crlf}Main Class=standin.$class${crlf}"
[ -n "$thread_locale" ] && INI+="Virtual Machine Parameters=-Dtarn.standin.threadLocale=$thread_locale${crlf}"
INI+="[Class Path]${crlf}Class Path=app.jar${crlf}"
INI+="[Application]${crlf}Cmd=\"$phrase\" $word${crlf}Output File=$file${crlf}"
if [ "$PLATFORM" = windows ]; then
  RUN_ENVIRONMENT=("LC_ALL=$locale")
  INI=$(printf '%s' "$INI" | iconv -f UTF-8 -t "$code_page")
fi
ARGS=("$word" "a $word")
RECORD_KINDS="threadLocale setOut main arguments argument"
EXPECTED_RECORD="${thread_locale:+threadLocale $thread_locale
}setOut $file
main standin/$class
arguments 4
argument $word
argument a $word
argument $phrase
argument $word
"
verify() {
  [ -f "$file" ] || { echo "there is no $file; the folder holds:"; ls; return 1; }
}
