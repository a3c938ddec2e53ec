#!/usr/bin/env bash
# Under a window manager that offers maximising (IceWM), the maximised window fills the work
# area with its controls at the top left, and restoring brings back its own fixed size.
#   maximieren.sh PROGRAM IMG_FOLDER
set -euo pipefail

programm=$(readlink -f "$1")
bilder=$(readlink -f "$2")
arbeit=$(mktemp -d)
pids=()
aufraeumen() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
fehler() {
    echo "FAIL: $*" >&2
    exit 1
}

exec 5> "$arbeit/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s "$arbeit/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$arbeit/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$arbeit/run" HOME="$arbeit" && mkdir -m 700 -p "$XDG_RUNTIME_DIR"

icewm > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
sleep 1

mkdir -p "$arbeit/lauf"
cp -r "$bilder" "$arbeit/lauf/img"
(cd "$arbeit/lauf" && exec "$programm") > /dev/null 2>&1 &
prog=$!
pids+=($prog)

fenster=""
for _ in $(seq 300); do
    fenster=$(xdotool search --onlyvisible --name '^Wendaro .' 2>/dev/null | head -n1 || true)
    [[ -n "$fenster" ]] && break
    sleep 0.1
done
[[ -n "$fenster" ]] || fehler "main window did not appear"

groesse() { xwininfo -id "$fenster" | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w "x" h}'; }
warte_auf_groesse() {
    local soll=$1
    for _ in $(seq 50); do [[ "$(groesse)" == "$soll" ]] && return 0; sleep 0.1; done
    return 1
}

warte_auf_groesse 370x332 || fehler "start size $(groesse)"
wmctrl -i -r "$fenster" -b add,maximized_vert,maximized_horz
for _ in $(seq 50); do [[ "$(groesse)" != 370x332 ]] && break; sleep 0.1; done
read -r breite hoehe < <(groesse | tr x ' ')
((breite > 1000 && hoehe > 800)) || fehler "maximised size ${breite}x${hoehe}"
wmctrl -i -r "$fenster" -b remove,maximized_vert,maximized_horz
warte_auf_groesse 370x332 || fehler "restored size $(groesse)"
echo "maximise: all checks passed"
