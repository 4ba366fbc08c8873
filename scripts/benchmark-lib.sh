# Sourced by the speed benchmarks that time the launcher against the JDK's
# own `java`: one run's time, medians and the loop of interleaved pairs.

# elapsed COMMAND...: the seconds COMMAND took, from the shell's own clock
# (no process is started to read it); its output is dropped.
elapsed() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  local end=$EPOCHREALTIME
  echo "$start $end" | awk '{ printf "%.6f\n", $2 - $1 }'
}

# median < FILE: the median of one number a line.
median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# interleaved_pairs PAIRS FOLDER TIME_A TIME_B
#   TIME_A and TIME_B name commands that run one side once and print its
#   seconds (usually a function that calls `elapsed`). Writes FOLDER/a.times,
#   FOLDER/b.times and FOLDER/ratios (a/b, pair by pair).
interleaved_pairs() {
  local pairs=$1 folder=$2 time_a=$3 time_b=$4 i a b
  : > "$folder/a.times"; : > "$folder/b.times"; : > "$folder/ratios"
  # Alternate which of the two goes first, so that neither always runs on a
  # cache the other has just warmed.
  for ((i = 0; i < pairs; i++)); do
    if ((i % 2)); then
      b=$("$time_b"); a=$("$time_a")
    else
      a=$("$time_a"); b=$("$time_b")
    fi
    echo "$a" >> "$folder/a.times"; echo "$b" >> "$folder/b.times"
    echo "$a $b" | awk '{ printf "%.6f\n", $1 / $2 }' >> "$folder/ratios"
  done
}

# report_pairs FOLDER NAME_A NAME_B TARGET: both medians in milliseconds and
# the median of the ratios, with its target in words.
report_pairs() {
  local folder=$1 a=$2 b=$3 target=$4 width=$((${#2} > ${#3} ? ${#2} : ${#3}))
  printf '    %-*s %.1f ms\n' $((width + 8)) "$a median:" "$(median < "$folder/a.times" | awk '{ print $1 * 1000 }')"
  printf '    %-*s %.1f ms\n' $((width + 8)) "$b median:" "$(median < "$folder/b.times" | awk '{ print $1 * 1000 }')"
  printf '    median ratio %s/%s: %.3f (target: %s)\n' "$a" "$b" "$(median < "$folder/ratios")" "$target"
}

# report_sizes: the size of tarn.exe and tarnw.exe in each Windows preset's
# build folder that holds them (run from the top of the sources), against
# the budget in kilobytes of 1000 bytes that both share.
report_sizes() {
  local entry preset budget file name
  for entry in win64:450 win32:500; do
    preset=${entry%%:*} budget=${entry#*:}
    for name in tarn.exe tarnw.exe; do
      file=build/$preset/$name
      if [ -f "$file" ]; then
        printf '    %s %s: %d bytes (target: at most %d KB)\n' "$preset" "$name" "$(stat -c %s "$file")" "$budget"
      else
        printf '    %s %s: not built (cmake --build --preset %s)\n' "$preset" "$name" "$preset"
      fi
    done
  done
}
