# "Relative To=launcher", started from another folder: each relative entry
# of the class path and the library path, after its references are
# expanded, and a relative main JAR (first on the class path) are taken from
# the launcher's folder; absolute entries (on Windows also drive, UNC,
# rooted and drive-relative ones) and empty entries stay as written, as do
# the launcher's own additions to the library path.
RUNTIME=stand-in
START_FOLDER=elsewhere
crlf=$'\r\n'
here="$NATIVE_WORK$SEP"
if [ "$PLATFORM" = windows ]; then
  absolute=('C:\abs\a.jar' '\\server\share\b.jar' '\rooted.jar' 'D:drive.jar' '/slashed/c.jar')
else
  absolute=(/abs/a.jar)
fi
joined() { local IFS="$LIST_SEP"; printf '%s' "$*"; }
configured=("lib${SEP}x.jar" "." "%TARN_PART%${SEP}y.jar" "" "${absolute[@]}" "..${SEP}z.jar")
resolved=("${here}lib${SEP}x.jar" "${here}." "${here}parts${SEP}y.jar" "" "${absolute[@]}" "${here}..${SEP}z.jar")
RUN_ENVIRONMENT=("TARN_PART=parts")
INI="[Java Runtime Environment]${crlf}Main Class=standin.Returns${crlf}Main JAR=app.jar${crlf}"
INI+="Library Path=$(joined "${configured[@]}")${crlf}"
INI+="[Class Path]${crlf}Class Path=$(joined "${configured[@]}")${crlf}Relative To=Launcher${crlf}"
setup() { mkdir elsewhere && : >app.jar; }
RECORD_KINDS="option"
# What follows the configured library path is the launcher's, unchanged.
RECORD_FILTER="s/^\(option -Djava\.library\.path=.*\)$LIST_SEP$(printf '%s' "$here" | sed 's/[\\/.]/\\&/g')$LIST_SEP\.$LIST_SEP.*/\1/"
EXPECTED_RECORD="option -Djava.library.path=$(joined "${resolved[@]}")
option -Djava.class.path=${here}app.jar$LIST_SEP$(joined "${resolved[@]}")
"
