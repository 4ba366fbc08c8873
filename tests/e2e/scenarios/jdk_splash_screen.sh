# "Splash Image" on a real runtime: its own splash screen library shows the
# image before the VM starts, and the program finds it through
# java.awt.SplashScreen, with the image's name and size. Without the key,
# there is none. Windows only: the host build's tests have no X display for
# a splash to be shown on; Wine's tests draw on their own.
WINDOWS_ONLY=yes
CASES=(shown not_configured)
RUNTIME=jdk
CLASSES=1
crlf=$'\r\n'
INI=""
[ "$CASE" = shown ] && INI="[Application]${crlf}Splash Image=splash.png${crlf}"
INI+="[Java Runtime Environment]${crlf}Main Class=tarn.fixtures.ReportSplashScreen${crlf}"
INI+="[Class Path]${crlf}Class Path=classes${crlf}"
# A 40 x 30 PNG of one colour.
setup() {
  base64 -d >splash.png <<<"iVBORw0KGgoAAAANSUhEUgAAACgAAAAeCAIAAADRv8uKAAAAK0lEQVR42u3NMQ0AAAgDsElBGtKQigw4mvRvqudExGKxWCwWi8VisVj8N14w+0ZMsI7/aQAAAABJRU5ErkJggg=="
}
if [ "$CASE" = not_configured ]; then
  EXPECTED_STDOUT=$'no splash screen\n'
else
  # File.toURL() of "Z:\...\splash.png".
  EXPECTED_STDOUT="splash screen file:/${NATIVE_WORK//\\//}/splash.png 40x30"$'\n'
fi
