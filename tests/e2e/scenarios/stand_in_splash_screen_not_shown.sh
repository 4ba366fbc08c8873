# Where there is no splash screen, the program starts as it would without
# one: nothing is printed, the program's exit code is the launcher's, and
# the VM is given the same. Without "Splash Image" the runtime's splash
# library is not even loaded. With it: a runtime without the library (a
# runtime without java.desktop), a library the system cannot load, one
# without the calls that load an image (none of its calls is made), an image
# that is not there, and one that the library cannot read as an image.
CASES=(without_key no_library unloadable_library library_without_load image_missing image_corrupt)
RUNTIME=stand-in
crlf=$'\r\n'
image="${NATIVE_WORK}${SEP}splash.png"
INI=""
[ "$CASE" = without_key ] || INI="[Application]${crlf}Splash Image=splash.png${crlf}"
INI+="[Java Runtime Environment]${crlf}Main Class=standin.Exits${crlf}[Class Path]${crlf}Class Path=app.jar${crlf}"
ARGS=(7)
EXPECTED_EXIT=7
case "$CASE" in
  no_library) SPLASH=none ;;
  unloadable_library) SPLASH=empty ;;
  library_without_load) SPLASH=partial ;;
esac
setup() {
  case "$CASE" in
    image_missing) ;;
    image_corrupt) printf 'not an image' >splash.png ;;
    *) printf '\x89PNG\r\n\x1a\n' >splash.png ;;
  esac
}
if [ "$PLATFORM" = windows ]; then
  library="${NATIVE_WORK}${SEP}jre${SEP}bin${SEP}splashscreen.dll"
else
  library="${NATIVE_WORK}/jre/lib/libsplashscreen.so"
fi
vm_record="main standin/Exits
exit 7
"
# Whether the launcher looks for a missing image before it loads the
# library, and whether it closes the library's splash after a failed load,
# is its own affair; the program's start is not.
RECORD_KINDS="splashLibrary SplashInit SplashGetScaledImageName SplashSetScaleFactor SplashLoadFile SplashLoadMemory"
RECORD_KINDS+=" SplashSetFileJarName main exit"
case "$CASE" in
  without_key | no_library | unloadable_library) EXPECTED_RECORD="$vm_record" ;;
  library_without_load) EXPECTED_RECORD="splashLibrary $library
$vm_record" ;;
  image_missing | image_corrupt)
    RECORD_KINDS="main exit"
    EXPECTED_RECORD="$vm_record"
    ;;
esac
verify() {
  # The library alone can tell a corrupt image: it was asked to load it.
  [ "$CASE" != image_corrupt ] || grep -qxF "SplashLoadFile $image" record
}
