#!/usr/bin/env bash
# Packs a copy of the launcher with an icon of seven images and a
# version-info file, and reads its face back through Windows itself with
# the face probe:
#
#   icons    the icon that Windows takes out at each of the icon file's
#            sizes is the image of that size (its middle colour says which),
#            the only icon group, and the largest drawn into PICTURE;
#   version  every field of the version information as packed, the fixed
#            numbers and the translation; then the packed launcher still
#            starts its program (with the stand-in VM library).
#
#   face-readback.sh PART PROBE LAUNCHER PYTHON VERSION_FILE PICTURE STAND_IN_VM RUNNER PACKER...
#
# PACKER is the command that runs tarn-pack, its last word the program.
# Exits with 77 (skipped) when the packer has not been built or a program
# cannot run on this machine.
set -u
part="$1" probe="$2" launcher="$3" python="$4" version_file="$5" picture="$6" stand_in="$7" runner="$8"
shift 8
packer=("$@")
here=$(dirname "$0")

# shellcheck source=../packer/steps.sh
source "$here/../packer/steps.sh"
require_packer "${packer[@]}"

upgrade_code="{5C7E1D2A-0B3F-4A68-9E21-7D4C3B2A1F60}"
enter_work_folder "$launcher" "$version_file" tool
mv embedded.ini version.txt
native_work="Z:${work//\//\\}"
"$python" "$here/make-icon.py" face.ico > icon-colours || { echo "FAIL: cannot make the icon"; exit 1; }
printf '[Java Runtime Environment]\r\nMain Class=standin.Returns\r\n[Class Path]\r\nClass Path=app.jar\r\n' > configuration.ini
run "${packer[@]}" pack --icon face.ico --version-info version.txt \
  "$packed" configuration.ini "$upgrade_code" "a pass phrase" "$packed"

failed=0
compare() {
  local what="$1" expected="$2" actual="$3"
  if [ "$expected" != "$actual" ]; then
    echo "FAIL: $what differs from what was packed"
    diff -u --label packed --label "read back" <(printf '%s\n' "$expected") <(printf '%s\n' "$actual")
    failed=1
  fi
}

case "$part" in
  icons)
    run "$runner" "$probe" icons "$native_work\\$packed" "$native_work\\icon.png"
    cat out
    expected=$(
      echo "groups=1"
      while read -r size colour; do echo "icon $size=${size}x$size $colour"; done < icon-colours
      echo "drawn=256"
    )
    compare "the icon" "$expected" "$(cat out)"
    cp icon.png "$picture" || failed=1
    ;;
  version)
    run "$runner" "$probe" version "$native_work\\$packed"
    cat out
    value() { sed -n "s/^$1=//p" version.txt; }
    language=$(value Language)
    expected=$(
      grep -v '^Language=' version.txt
      echo "Language=${language:-0409}"
      echo "CodePage=04B0"
      echo "fixed FileVersion=$(value FileVersion)"
      echo "fixed ProductVersion=$(value ProductVersion)"
    )
    compare "the version information" "$(LC_ALL=C sort <<<"$expected")" "$(LC_ALL=C sort out)"

    # The packed launcher still reads its configuration and starts its program.
    mkdir -p jre/bin/server
    cp "$stand_in" jre/bin/server/jvm.dll
    : > jre/bin/java.dll
    printf '[Product Information]\r\nUpgrade Code=%s\r\n' "$upgrade_code" > tool.ini
    TARN_STAND_IN_VM_RECORD="$native_work\\record" run "$runner" "./$packed"
    if ! grep -q '^main standin/Returns' record; then
      echo "FAIL: the packed launcher did not call its program's main:"
      cat out err record
      failed=1
    fi
    ;;
  *)
    echo "FAIL: unknown part $part"
    exit 1
    ;;
esac
[ "$failed" -eq 0 ] && echo "ok: Windows reads back the $part that was packed"
exit "$failed"
