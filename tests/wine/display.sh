# Sourced by the Wine scripts: the programs of the test run show their
# windows on the run's own X server (start-display.sh), when it has one.
if [ -n "${TARN_DISPLAY_FILE:-}" ] && [ -s "$TARN_DISPLAY_FILE" ]; then
  DISPLAY=":$(cat "$TARN_DISPLAY_FILE")"
  export DISPLAY
fi
