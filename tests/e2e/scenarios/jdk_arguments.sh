# The command line's arguments come first, then those of [Application] Cmd;
# a quoted pair of words is one argument in either. An empty argument stays
# one, and backslashes reach main as they were given (on Windows through the
# command line that Wine builds from them, split again by the launcher,
# whose rule knows no escapes).
RUNTIME=jdk
CLASSES=1
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.PrintArguments\r\n[Class Path]\r\nClass Path=classes\r\n'
INI+=$'[Application]\r\nCmd=-verbose "two words" C:\\data\\\r\n'
ARGS=(one "two three" "" 'back\slash\' '\\server\share')
EXPECTED_STDOUT=$'count 8\n<one>\n<two three>\n<>\n<back\\slash\\>\n<\\\\server\\share>\n<-verbose>\n<two words>\n<C:\\data\\>\n'
