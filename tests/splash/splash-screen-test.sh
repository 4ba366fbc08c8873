#!/usr/bin/env bash
# The runtime's own splash screen through the host launcher and the
# machine's JDK, on the test run's X server:
#
#   splash-screen-test.sh shows_image_until_first_frame
#       the image is on the screen before the program's first frame, Java
#       sees it through SplashScreen, and the first frame takes it away;
#   splash-screen-test.sh failures
#       a table of runs in which no splash screen can be shown: each starts
#       the program all the same, prints only what it prints, ends with 0,
#       and the trace names the reason;
#   splash-screen-test.sh second_start_shows_none
#       a second start of a single instance hands over without a splash.
#
# Needs TARN_LAUNCHER, TARN_TEST_JDK_HOME, TARN_TEST_CLASSES,
# TARN_WINDOW_WATCH and TARN_DISPLAY_FILE (the X server that
# tests/wine/start-display.sh started); TARN_SPLASH_SCREENSHOTS names the
# folder that receives the screenshots.
set -u
here=$(dirname "$0")
source "$here/../wine/display.sh"
source "$here/splash-app.sh"
[ -n "${DISPLAY:-}" ] || { echo "FAIL: the test run's X server has not started"; exit 1; }
[ -f "$TARN_TEST_JDK_HOME/lib/libsplashscreen.so" ] || {
  echo "skipped: the JDK at $TARN_TEST_JDK_HOME has no splash library (a headless runtime)"
  exit 77
}

work=$(mktemp -d)
watch_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$watch_pid" ] && kill "$watch_pid" 2>/dev/null
  exec 3>&- 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The colour of one pixel of an X window dump, as srgb(r,g,b).
pixel() {
  convert "$1" -format "%[pixel:p{$2,$3}]" info:
}

# screen_centre DUMP: sets centre_x and centre_y.
screen_centre() {
  read -r width height < <(convert "$1" -format '%w %h' info:)
  centre_x=$((width / 2))
  centre_y=$((height / 2))
}

shows_image_until_first_frame() {
  local app=$work/app
  make_app "$app" "Splash Image=splash.png"
  watch_windows "$work/windows" || return
  mkfifo "$work/input"
  (cd "$app" && exec ./tool frame < "$work/input" > "$work/stdout" 2> "$work/stderr") &
  program_pid=$!
  exec 3> "$work/input"

  wait_for_line "$work/stdout" '^splash: ' || return
  local splash
  splash=$(splash_window "$work/windows")
  [ -n "$splash" ] || { fail "no window of the image's size $splash_size was created"; return; }
  wait_for_line "$work/windows" "map $splash\$" || return
  # Mapped, then painted by the splash screen's own thread: the first few
  # looks may come before the paint.
  local left="" right="" look
  for look in $(seq 1 25); do
    xwd -root -silent > "$work/splash.xwd"
    screen_centre "$work/splash.xwd"
    left=$(pixel "$work/splash.xwd" $((centre_x - 60)) "$centre_y")
    right=$(pixel "$work/splash.xwd" $((centre_x + 60)) "$centre_y")
    [ "$left $right" = "srgb(255,0,0) srgb(0,0,255)" ] && break
  done
  [ "$left" = "srgb(255,0,0)" ] || fail "the splash image's left half is $left, not red"
  [ "$right" = "srgb(0,0,255)" ] || fail "the splash image's right half is $right, not blue"
  if [ -n "${TARN_SPLASH_SCREENSHOTS:-}" ]; then
    mkdir -p "$TARN_SPLASH_SCREENSHOTS"
    convert "$work/splash.xwd" "$TARN_SPLASH_SCREENSHOTS/before-first-frame.png"
  fi

  echo >&3
  wait_for_line "$work/stdout" '^after the frame: ' || return
  grep -Eq "(unmap|destroy) $splash\$" "$work/windows" || fail "the splash window is still there with the frame"
  grep -E '^[0-9]+ map ' "$work/windows" | grep -vq " $splash\$" || fail "the program's frame was never mapped"
  xwd -root -silent > "$work/frame.xwd"
  local after
  after=$(pixel "$work/frame.xwd" $((centre_x - 60)) "$centre_y")
  [ "$after" != "srgb(255,0,0)" ] || fail "the splash image is still on the screen with the frame"
  [ "$(pixel "$work/frame.xwd" 80 60)" = "srgb(255,255,255)" ] || fail "the frame is not on the screen"
  if [ -n "${TARN_SPLASH_SCREENSHOTS:-}" ]; then
    convert "$work/frame.xwd" "$TARN_SPLASH_SCREENSHOTS/with-first-frame.png"
  fi
  echo >&3
  exec 3>&-
  wait "$program_pid"
  local status=$?
  program_pid=""
  [ $status -eq 0 ] || fail "exit code $status"
  local expected="splash: file splash.png 240x120
after the frame: no splash"
  [ "$(cat "$work/stdout")" = "$expected" ] || fail "standard output was: $(cat "$work/stdout")"
  [ ! -s "$work/stderr" ] || fail "standard error was: $(cat "$work/stderr")"
}

# One row: its name, the "Splash Image" value (none: no key), what its setup
# does to the folder, and the trace line that names the reason (none: no
# splash line at all).
failure_rows=(
  "no_key|none|:|none"
  "missing_image|missing.png|:|splash image .*/missing.png cannot be read \\(error 2\\): no splash screen"
  "unreadable_image|folder.png|mkdir folder.png|splash image .*/folder.png cannot be read \\(error 21\\): no splash screen"
  "corrupt_image|corrupt.png|echo 'not a picture' > corrupt.png|splash image .*/corrupt.png not shown: the splash screen library cannot show it"
  "truncated_image|truncated.png|head -c 100 splash.png > truncated.png|splash image .*/truncated.png not shown: the splash screen library cannot show it"
  "runtime_without_library|splash.png|home_without_splash_library|splash screen library not loaded \\(error 2\\): no splash screen"
  "library_without_functions|splash.png|home_without_splash_library libzip.so|splash screen library lacks SplashInit: no splash screen"
)

# home_without_splash_library [LIBRARY]: "jre" becomes a home of links to
# the JDK's files without the splash library, or with LIBRARY (another of
# the JDK's libraries) under its name.
home_without_splash_library() {
  rm jre
  mkdir -p jre/lib
  local entry
  for entry in "$TARN_TEST_JDK_HOME"/*; do
    [ "$(basename "$entry")" = lib ] || ln -s "$entry" jre/
  done
  for entry in "$TARN_TEST_JDK_HOME"/lib/*; do
    [ "$(basename "$entry")" = libsplashscreen.so ] || ln -s "$entry" jre/lib/
  done
  if [ $# -eq 1 ]; then
    ln -s "$TARN_TEST_JDK_HOME/lib/$1" jre/lib/libsplashscreen.so
  fi
}

failures() {
  local row name image setup reason
  for row in "${failure_rows[@]}"; do
    IFS='|' read -r name image setup reason <<< "$row"
    local app=$work/$name
    if [ "$image" = none ]; then
      make_app "$app"
    else
      make_app "$app" "Splash Image=$image"
    fi
    (cd "$app" && eval "$setup") || { fail "$name: setup"; continue; }
    (cd "$app" && TARN_TRACE=1 ./tool > stdout 2> stderr)
    local status=$?
    [ $status -eq 0 ] || fail "$name: exit code $status"
    [ "$(cat "$app/stdout")" = "splash: none" ] || fail "$name: standard output was: $(cat "$app/stdout")"
    # Nothing but the trace on standard error.
    ! grep -qv '^tarn: ' "$app/stderr" || fail "$name: printed $(grep -v '^tarn: ' "$app/stderr")"
    if [ "$reason" = none ]; then
      ! grep -qi 'splash' "$app/stderr" || fail "$name: the trace has $(grep -i splash "$app/stderr")"
    else
      grep -Eq "^tarn: $reason\$" "$app/stderr" || fail "$name: no trace line /$reason/ in: $(grep -i splash "$app/stderr")"
    fi
  done
}

second_start_shows_none() {
  local app=$work/app
  make_app "$app" "Splash Image=splash.png" "Single Instance=yes"
  mkfifo "$work/input"
  (cd "$app" && exec ./tool frame < "$work/input" > "$work/stdout" 2> "$work/stderr") &
  program_pid=$!
  exec 3> "$work/input"
  wait_for_line "$work/stdout" '^splash: file splash.png' || return
  watch_windows "$work/windows" || return
  (cd "$app" && TARN_TRACE=1 ./tool again > second-stdout 2> second-stderr)
  local status=$?
  # secondaryMain's answer.
  [ $status -eq 5 ] || fail "the second start ended with $status"
  # It reads no configuration, so no splash stage: its trace is empty.
  [ ! -s "$app/second-stderr" ] || fail "the second start wrote: $(cat "$app/second-stderr")"
  [ ! -s "$app/second-stdout" ] || fail "the second start printed: $(cat "$app/second-stdout")"
  wait_for_line "$work/stdout" '^second start: again$' || return
  ! grep -q ' create ' "$work/windows" || fail "a window appeared for the second start: $(cat "$work/windows")"
  echo >&3
  echo >&3
  exec 3>&-
  wait "$program_pid"
  program_pid=""
}

case "${1:-}" in
  shows_image_until_first_frame | failures | second_start_shows_none) "$1" ;;
  *) echo "usage: $0 shows_image_until_first_frame|failures|second_start_shows_none" >&2; exit 2 ;;
esac
status=$?
[ $status -eq 0 ] || [ $failures -ne 0 ] || fail "the case ended early"
[ $failures -eq 0 ] && echo "PASS" && exit 0
exit 1
