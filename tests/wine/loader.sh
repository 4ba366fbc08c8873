# shellcheck shell=bash disable=SC2034  # wine_loader is for the sourcing script
# Sourced by the Wine scripts: sets wine_loader to the command that starts
# Debian's wine64 loader.
#
# Every Wine process maps the shared user data page at 0x7ffe0000 when it
# starts, and ends at once with exit code 1 when something lies there
# already ("failed to map the shared user data", shown only with Wine's
# error messages on). Debian ships Wine without the preloader that keeps
# that range free, and the loader's own heap, placed at random anywhere in
# the gigabyte above the loader at 0x7d000000, covers it about once in a
# few thousand starts: a silent exit 1 of a test's program now and then.
# Without address randomization the heap starts right after the loader,
# far below the page. Programs that Wine starts inherit the setting.
wine_loader=("${WINELOADER:?}")
if setarch "$(uname -m)" -R true 2>/dev/null; then
  wine_loader=(setarch "$(uname -m)" -R "$WINELOADER")
fi
