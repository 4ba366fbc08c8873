# The command line's arguments come first, then those of [Application] Cmd;
# a quoted pair of words is one argument in either.
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.PrintArguments\r\n[Class Path]\r\nClass Path=classes\r\n'
INI+=$'[Application]\r\nCmd=-verbose "two words"\r\n'
ARGS=(one "two three")
EXPECTED_STDOUT=$'count 4\n<one>\n<two three>\n<-verbose>\n<two words>\n'
