# Text outside ASCII under the ANSI code page that a user's locale gives
# (Wine takes it from the locale: 1252 for German, 932 for Japanese) reaches
# the real VM as the same characters: the main class's name, the arguments
# from the command line and from Cmd, a -D value of the VM parameters, and
# the Output File's name. The ini is saved in that code page, as Notepad
# saves it. The Japanese text holds characters whose second byte is that of
# a backslash (表, ソ, 能, 予). Java 11 and Java 18+ read the VM's option
# bytes differently, so both kinds of runtime take part.
WINDOWS_ONLY=yes
CASES=(german japanese)
RUNTIME=jdk
CLASSES=1
crlf=$'\r\n'
case "$CASE" in
  german)
    RUN_ENVIRONMENT=(LC_ALL=de_DE.UTF-8)
    code_page=CP1252
    main_class=tarn.fixtures.Straße
    ARGS=(Grüße "à b €")
    cmd=(café "naïve fête")
    cmd_text='café "naïve fête"'
    property=Größe
    output=Ausgabe-ä.txt
    ;;
  japanese)
    RUN_ENVIRONMENT=(LC_ALL=ja_JP.UTF-8)
    code_page=CP932
    main_class=tarn.fixtures.表示
    ARGS=(データ "予定 表")
    cmd=(ソフト "能 表")
    cmd_text='ソフト "能 表"'
    property=表示ソ
    output=出力.txt
    ;;
esac
INI="[Java Runtime Environment]${crlf}Main Class=$main_class${crlf}"
INI+="Virtual Machine Parameters=-Dtarn.text=$property${crlf}"
INI+="[Class Path]${crlf}Class Path=classes${crlf}"
INI+="[Application]${crlf}Cmd=$cmd_text${crlf}Output File=$output${crlf}"

setup() {
  iconv -f UTF-8 -t "$code_page" tool.ini >tool.ini.ansi && mv tool.ini.ansi tool.ini
}

# The UTF-16 units of a text, as the fixture prints them.
units() {
  printf '%s' "$1" | iconv -f UTF-8 -t UTF-16BE | od -An -tx1 -v | tr -d ' \n' | sed 's/..../& /g; s/ $//'
}

verify() {
  if [ ! -f "$output" ]; then
    echo "there is no $output; the folder holds:"
    ls
    return 1
  fi
  local expected argument
  expected="class $(units "$main_class")"$'\n'
  for argument in "${ARGS[@]}" "${cmd[@]}"; do
    expected+="argument $(units "$argument")"$'\n'
  done
  expected+="property $(units "$property")"$'\n'
  local actual
  actual=$(tr -d '\r' <"$output"; printf x)
  [ "$actual" = "${expected}x" ] || {
    echo "$output holds:"
    printf '%s\n' "${actual%x}"
    echo "expected:"
    printf '%s' "$expected"
    return 1
  }
}
