#!/usr/bin/env bash
# The 32-bit Windows DLLs that let Debian's wine64 run 32-bit programs in its
# WoW64 mode. They come from Debian's libwine:i386 of exactly the installed
# Wine version, which need not (and on most machines cannot) be installed:
# the package is downloaded with an apt state of its own and only its
# i386-windows folder is kept, without debug sections, in a per-user cache
# folder that WINEDLLPATH then names. No 32-bit Linux program runs in this
# mode, so it does not depend on the kernel's IA-32 support.
#
# Wine looks for a DLL in <folder>/i386-windows and for the Unix side of
# that DLL in <folder>/x86_64-unix: the 64-bit one, which in WoW64 mode
# serves 32-bit programs too, so the folder holds a link to the installed
# Wine's own. Without it crypt32 does not start, and with it the crypto
# provider that the embedded configuration is deciphered with.
#
#   wow64-dlls.sh fetch            puts the DLLs in place unless they are there
#   wow64-dlls.sh folder           prints the folder for WINEDLLPATH (whether
#                                  it exists or not)
#   wow64-dlls.sh why-unavailable  prints why this machine cannot run 32-bit
#                                  programs at all and exits 0, or exits 1 when
#                                  it can
#
# Sourced, it defines the functions of the same names (wow64_...).
# TARN_WINE_I386_CACHE names another cache folder.

wow64_unix_side=/usr/lib/x86_64-linux-gnu/wine/x86_64-unix
# shellcheck source=cache-fetch.sh
source "$(dirname "${BASH_SOURCE[0]}")/cache-fetch.sh"

wow64_wine_version() {
  dpkg-query -W -f='${Version}' libwine:amd64 2>/dev/null
}

wow64_why_unavailable() {
  # Debian builds the 32-bit side of Wine only for amd64 hosts.
  if [ "$(dpkg --print-architecture 2>/dev/null)" != amd64 ]; then
    echo "Wine has no 32-bit side on $(dpkg --print-architecture 2>/dev/null || uname -m) machines"
    return 0
  fi
  if [ -z "$(wow64_wine_version)" ]; then
    echo "the installed Wine is not Debian's libwine:amd64, whose 32-bit DLLs could be matched to it"
    return 0
  fi
  return 1
}

wow64_cache() {
  echo "${TARN_WINE_I386_CACHE:-${XDG_CACHE_HOME:-${HOME:?names the home whose cache holds the 32-bit Wine DLLs}/.cache}/tarn}"
}

wow64_folder() {
  local version
  version=$(wow64_wine_version)
  # A folder per Wine version: after an upgrade the old DLLs no longer match.
  echo "$(wow64_cache)/wine-i386-${version//[^A-Za-z0-9.+-]/_}"
}

# Whether the folder holds the DLLs (it is moved into place whole).
wow64_ready() {
  [ -f "$1/i386-windows/ntdll.dll" ] && [ -d "$1/x86_64-unix/" ]
}

# Whether a file is a PE image for i386: the PE header's machine field.
wow64_is_i386_pe() {
  local offset
  [ "$(head -c 2 "$1")" = MZ ] || return 1
  offset=$(od -An -t u4 -j 60 -N 4 "$1" | tr -d ' ')
  [ "$(od -An -t x4 -j "$offset" -N 4 "$1" | tr -d ' ')" = 00004550 ] &&
    [ "$(od -An -t x2 -j $((offset + 4)) -N 2 "$1" | tr -d ' ')" = 014c ]
}

# In an empty work folder: leaves the DLLs in "new".
wow64_fetch_step() {
  local version="$1" apt_options file
  mkdir -p lists/partial cache/archives/partial || return 1
  # The machine's sources, but an architecture and package lists of our
  # own: the system's apt state is neither read for i386 nor changed.
  apt_options=(-q -o Dir::State::Lists="$PWD/lists" -o Dir::Cache="$PWD/cache"
    -o APT::Architecture=i386 -o APT::Architectures::=i386 -o APT::Sandbox::User="$(id -un)")
  apt-get "${apt_options[@]}" update >apt.log 2>&1 || { cat apt.log; return 1; }
  apt-get "${apt_options[@]}" download "libwine:i386=$version" >>apt.log 2>&1 || {
    cat apt.log
    echo "libwine:i386 $version could not be downloaded: it must be the installed Wine's own version"
    return 1
  }
  dpkg-deb --fsys-tarfile libwine_*_i386.deb | tar -x ./usr/lib/i386-linux-gnu/wine/i386-windows || return 1
  rm libwine_*_i386.deb
  mkdir new && mv usr/lib/i386-linux-gnu/wine/i386-windows new/i386-windows &&
    ln -s "$wow64_unix_side" new/x86_64-unix || return 1
  # Their debug sections are more than half their size and no test reads
  # them. Only the PE files: the folder also holds 16-bit (NE) modules.
  for file in new/i386-windows/*; do
    if wow64_is_i386_pe "$file"; then
      i686-w64-mingw32-strip --strip-debug "$file" || return 1
    fi
  done
}

wow64_fetch() {
  local reason version folder
  if reason=$(wow64_why_unavailable); then
    echo "no 32-bit Wine DLLs: $reason"
    return 0
  fi
  version=$(wow64_wine_version)
  folder=$(wow64_folder)
  wow64_ready "$folder" && return 0
  if [ ! -d "$wow64_unix_side" ]; then
    echo "no $wow64_unix_side: the installed Wine is not laid out as Debian's"
    return 1
  fi

  echo "fetching the 32-bit DLLs of Wine $version into $folder"
  cache_fetch "$folder" wow64_fetch_step "$version"
  local status=$?
  if [ "$status" -ne 0 ]; then
    echo "the 32-bit Wine DLLs could not be put in place"
    return 1
  fi
  # Those of earlier Wine versions are of no use any more.
  local old
  for old in "$(wow64_cache)"/wine-i386-*; do
    [ "$old" != "$folder" ] && rm -rf "$old"
  done
  du -sh "$folder"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -u
  case "${1:-}" in
    fetch) wow64_fetch ;;
    folder) wow64_folder ;;
    why-unavailable) wow64_why_unavailable ;;
    *) echo "usage: $0 fetch|folder|why-unavailable" >&2; exit 2 ;;
  esac
fi
