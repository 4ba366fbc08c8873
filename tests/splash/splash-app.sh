# Sourced by the splash-screen tests and benchmark: a product folder with the
# launcher as "tool", the machine's JDK beside it as "jre", the Java fixtures
# and a generated splash image, and a watch on the X server's top-level
# windows.
#
# Needs TARN_LAUNCHER, TARN_TEST_JDK_HOME, TARN_TEST_CLASSES, TARN_WINDOW_WATCH
# (the window_watch program) and DISPLAY.

# The image: 240 x 120, its left half red, its right half blue, so that a
# look at the screen finds both halves where the image is centred.
splash_size=240x120

# make_app FOLDER [LINE...]: the product in FOLDER; its ini runs SplashReport,
# with the lines given in [Application].
make_app() {
  local folder=$1
  shift
  mkdir -p "$folder"
  cp "$TARN_LAUNCHER" "$folder/tool"
  ln -s "$TARN_TEST_JDK_HOME" "$folder/jre"
  ln -s "$TARN_TEST_CLASSES" "$folder/classes"
  convert -size 120x120 xc:'#ff0000' -size 120x120 xc:'#0000ff' +append "$folder/splash.png"
  {
    printf '[Java Runtime Environment]\r\nMain Class=tarn.fixtures.SplashReport\r\n'
    printf '[Class Path]\r\nClass Path=classes\r\n[Application]\r\n'
    local line
    for line in "$@"; do
      printf '%s\r\n' "$line"
    done
  } > "$folder/tool.ini"
}

# watch_windows FILE: window_watch's lines go to FILE from now on; its pid
# is in watch_pid. Returns once the server delivers the events.
watch_windows() {
  local file=$1
  "$TARN_WINDOW_WATCH" > "$file" &
  watch_pid=$!
  wait_for_line "$file" '^ready$'
}

# wait_for_line FILE PATTERN [SECONDS]: waits until a line of FILE matches
# the extended regular expression (10 s at most by default).
wait_for_line() {
  local deadline=$((SECONDS + ${3:-10}))
  until grep -Eq "$2" "$1" 2>/dev/null; do
    if [ $SECONDS -ge $deadline ]; then
      echo "FAIL: no line /$2/ in $1 within ${3:-10} s" >&2
      return 1
    fi
    sleep 0.02
  done
}

# The window that window_watch saw created with the splash image's size.
splash_window() {
  awk -v size="$splash_size" '$2 == "create" && $4 == size { print $3; exit }' "$1"
}
