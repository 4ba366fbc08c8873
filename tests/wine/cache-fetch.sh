# shellcheck shell=bash
# Sourced by the scripts that fetch what the Wine tests need into the
# per-user cache (wow64-dlls.sh, java-runtimes.sh).
#
#   cache_fetch FOLDER STEP [ARGUMENTS...]
#
# Runs STEP with its arguments in a new work folder beside FOLDER; what the
# step leaves there in "new" is then moved to FOLDER whole, so that a FOLDER
# that exists is complete. The work folder is removed on every path (a trap
# would outlive the function when sourced). STEP must return non-zero on
# any failure by itself: a caller's "||" turns bash's errexit off inside.
cache_fetch() {
  local folder="$1" work status
  shift
  mkdir -p "$(dirname "$folder")" || return 1
  work=$(mktemp -d "$(dirname "$folder")/fetch.XXXXXX") || return 1
  (
    cd "$work" || exit 1
    "$@" || exit 1
    [ -d new ] || exit 1
    rm -rf "$folder" && mv new "$folder"
  )
  status=$?
  rm -rf "$work"
  return "$status"
}
