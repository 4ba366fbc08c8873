#!/usr/bin/env bash
# Starts an X server of the test run's own (Xvfb) on a free display number,
# so that the Windows programs' windows are real windows that no desktop of
# the machine shows, and writes that number to TARN_DISPLAY_FILE for
# wine-run.sh and create-prefix.sh. It stays until stop-display.sh.
set -eu
: "${TARN_DISPLAY_FILE:?must name the file that receives the display number}"
here=$(dirname "$0")
bash "$here/stop-display.sh"

number_file="$TARN_DISPLAY_FILE.starting"
rm -f "$number_file"
# Xvfb picks the first free number itself and writes it to descriptor 3 once
# it accepts connections. No output of its own keeps a test runner's pipe.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" </dev/null >/dev/null 2>&1 &
pid=$!
for _ in $(seq 1 100); do
  if [ -s "$number_file" ]; then
    echo "$pid" > "$TARN_DISPLAY_FILE.pid"
    tr -d '\n' < "$number_file" > "$TARN_DISPLAY_FILE"
    rm -f "$number_file"
    echo "display :$(cat "$TARN_DISPLAY_FILE") ready"
    exit 0
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "Xvfb ended before it took a display" >&2
    exit 1
  fi
  sleep 0.1
done
kill "$pid" 2>/dev/null
echo "Xvfb took no display within 10 s" >&2
exit 1
