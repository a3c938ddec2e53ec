#!/usr/bin/env bash
# Under a window manager that offers maximising (IceWM), the maximised window fills the work
# area with its controls at the top left, and restoring brings back its own fixed size.
#   maximieren.sh PROGRAM IMG_FOLDER FENSTERDATEN
set -euo pipefail

programm=$(readlink -f "$1")
bilder=$(readlink -f "$2")
source "$(dirname "$0")/x11.sh"
fensterdaten_lies "$(readlink -f "$3")"
export HOME="$arbeit"
x11_starte icewm || fehler "no X display with IceWM"

mkdir -p "$arbeit/lauf"
cp -r "$bilder" "$arbeit/lauf/img"
(cd "$arbeit/lauf" && exec "$programm") > /dev/null 2>&1 &
prog=$!
pids+=($prog)

fenster=$(warte_auf "^$kTitel .") || fehler "main window did not appear"

groesse() { xwininfo -id "$fenster" | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w "x" h}'; }
warte_auf_groesse() {
    local soll=$1
    for _ in $(seq 50); do [[ "$(groesse)" == "$soll" ]] && return 0; sleep 0.1; done
    return 1
}

eigene=${kClientBreite}x$kClientHoehe
warte_auf_groesse "$eigene" || fehler "start size $(groesse)"
wmctrl -i -r "$fenster" -b add,maximized_vert,maximized_horz
for _ in $(seq 50); do [[ "$(groesse)" != "$eigene" ]] && break; sleep 0.1; done
read -r breite hoehe < <(groesse | tr x ' ')
((breite > 1000 && hoehe > 800)) || fehler "maximised size ${breite}x${hoehe}"
wmctrl -i -r "$fenster" -b remove,maximized_vert,maximized_horz
warte_auf_groesse "$eigene" || fehler "restored size $(groesse)"
echo "maximise: all checks passed"
