# Arguments outside ASCII, from the command line and from Cmd, reach main as
# the same characters.
# The Windows launcher's narrow text is the ANSI code page, not UTF-8:
# jdk_code_page_text shows the same there.
HOST_ONLY=yes
RUNTIME=jdk
CLASSES=1
RUN_ENVIRONMENT=(LC_ALL=C.UTF-8)
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.PrintArguments\r\n[Class Path]\r\nClass Path=classes\r\n'
INI+=$'[Application]\r\nCmd=café "naïve fête"\r\n'
ARGS=(Grüße "€ 5")
EXPECTED_STDOUT=$'count 4\n<Grüße>\n<€ 5>\n<café>\n<naïve fête>\n'
