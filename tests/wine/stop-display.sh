#!/usr/bin/env bash
# Stops the X server of start-display.sh, if it runs.
: "${TARN_DISPLAY_FILE:?}"
if [ -f "$TARN_DISPLAY_FILE.pid" ]; then
  kill "$(cat "$TARN_DISPLAY_FILE.pid")" 2>/dev/null
  rm -f "$TARN_DISPLAY_FILE.pid"
fi
rm -f "$TARN_DISPLAY_FILE"
exit 0
