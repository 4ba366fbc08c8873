# "Splash Image": before the VM is created, the runtime's own splash screen
# library is loaded from the runtime's folder, initialised, given the image
# by its full path and told the image's name (no JAR). A relative path is
# taken from the launcher's folder (the run starts from another one), after
# its %VAR% references are expanded. On a 200 % screen the library names
# "<name>@2x.png" when it is there, and that file is loaded at that scale
# while the name stays the image's own; without it, or with a library of a
# runtime before Java 9 (no scaled entry points), the image itself is loaded.
# A name outside ASCII reaches the library in the bytes it reads names in:
# the ANSI code page on Windows (1252 under a German locale, in which the
# configuration file is written too), UTF-8 on the host.
# The scaled name is written into the launcher's buffer, sized by the
# library's longest postfix.
CASES=(absolute relative variable non_ascii scaled scaled_image_missing unscaled_library)
RUNTIME=stand-in
START_FOLDER=elsewhere
crlf=$'\r\n'
folder=images
[ "$CASE" = non_ascii ] && folder="bilder-ä"
image="${NATIVE_WORK}${SEP}${folder}${SEP}splash.png"
scaled_image="${NATIVE_WORK}${SEP}${folder}${SEP}splash@2x.png"
case "$CASE" in
  absolute | non_ascii) configured="$image" ;;
  relative) configured="images${SEP}splash.png" ;;
  variable) configured="%TARN_IMAGES%${SEP}splash.png"; RUN_ENVIRONMENT=("TARN_IMAGES=images") ;;
  scaled | scaled_image_missing) configured="$image"; RUN_ENVIRONMENT=("TARN_STAND_IN_SPLASH_SCALE=2") ;;
  unscaled_library) configured="$image"; SPLASH=unscaled ;;
esac
INI="[Application]${crlf}Splash Image=$configured${crlf}"
INI+="[Java Runtime Environment]${crlf}Main Class=standin.Returns${crlf}[Class Path]${crlf}Class Path=app.jar${crlf}"
if [ "$CASE" = non_ascii ] && [ "$PLATFORM" = windows ]; then
  RUN_ENVIRONMENT=("LC_ALL=de_DE.UTF-8")
  INI=$(printf '%s' "$INI" | iconv -f UTF-8 -t CP1252)
fi
png=$'\x89PNG\r\n\x1a\n'
setup() {
  mkdir elsewhere "$folder" && printf '%s' "$png" >"$folder/splash.png" || return 1
  [ "$CASE" = scaled ] && printf '%s' "$png" >"$folder/splash@2x.png"
  return 0
}
if [ "$PLATFORM" = windows ]; then
  library="${NATIVE_WORK}${SEP}jre${SEP}bin${SEP}splashscreen.dll"
else
  library="${NATIVE_WORK}/jre/lib/libsplashscreen.so"
fi
RECORD_KINDS="splashLibrary SplashInit SplashGetScaledImgNameMaxPstfixLen SplashGetScaledImageName SplashSetScaleFactor SplashLoadFile SplashLoadMemory"
RECORD_KINDS+=" SplashSetFileJarName SplashClose version main"
EXPECTED_RECORD="splashLibrary $library
SplashInit
"
case "$CASE" in
  scaled)
    EXPECTED_RECORD+="SplashGetScaledImgNameMaxPstfixLen $image
SplashGetScaledImageName (null) $image
SplashSetScaleFactor 2
SplashLoadFile $scaled_image
"
    ;;
  unscaled_library) EXPECTED_RECORD+="SplashLoadFile $image
" ;;
  *)
    EXPECTED_RECORD+="SplashGetScaledImgNameMaxPstfixLen $image
SplashGetScaledImageName (null) $image
SplashLoadFile $image
"
    ;;
esac
EXPECTED_RECORD+="SplashSetFileJarName $image (null)
version 0x00010002
main standin/Returns
"
