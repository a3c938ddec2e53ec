#!/usr/bin/env bash
# Drives the real program in a real X server under a real window manager: typing, the verdict
# box, the window's place and names, closing, and a start without the picture folder.
#   ende_zu_ende.sh PROGRAM IMG_FOLDER FENSTERDATEN [SCREENSHOT_FOLDER]
set -euo pipefail

programm=$(readlink -f "$1")
bilder=$(readlink -f "$2")
bildschirmfotos=${4:-}

# A display of our own under openbox.
source "$(dirname "$0")/x11.sh"
fensterdaten_lies "$(readlink -f "$3")"
x11_starte || fehler "no X display with openbox"

# --- 1. A normal run from a scratch folder with the pictures -----------------------------------
programm_starte lauf1

# Place and size: the frame's top-left and the client's size as the layout has them.
geo=$(xwininfo -id "$fenster")
breite=$(awk '/^  Width:/ {print $2}' <<< "$geo")
hoehe=$(awk '/^  Height:/ {print $2}' <<< "$geo")
x=$(awk '/Absolute upper-left X:/ {print $4}' <<< "$geo")
y=$(awk '/Absolute upper-left Y:/ {print $4}' <<< "$geo")
read -r links rechts oben unten < <(xprop -id "$fenster" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
[[ "$breite" == "$kClientBreite" && "$hoehe" == "$kClientHoehe" ]] || fehler "client size ${breite}x${hoehe}"
[[ $((x - links)) == "$kLinks" && $((y - oben)) == "$kOben" ]] || fehler "frame at $((x - links)),$((y - oben))"

# Names: the caption is longer than the taskbar's title.
xprop -id "$fenster" _NET_WM_NAME | grep -q "= \"$kTitel ." || fehler "caption: $(xprop -id "$fenster" _NET_WM_NAME)"
xprop -id "$fenster" _NET_WM_ICON_NAME | grep -q "= \"$kTitel\"\$" || fehler "icon name: $(xprop -id "$fenster" _NET_WM_ICON_NAME)"
xprop -id "$fenster" WM_CLASS | grep -qi '"wendaro"' || fehler "WM_CLASS: $(xprop -id "$fenster" WM_CLASS)"
# Read whole: grep -q would leave xprop writing the large icons into a closed pipe (pipefail).
[[ "$(xprop -id "$fenster" _NET_WM_ICON)" == *"Icon (16 x 16)"* ]] || fehler "no 16 px icon"
# Not resizable by dragging.
xprop -id "$fenster" WM_NORMAL_HINTS | grep -q "program specified minimum size: $kClientBreite by $kClientHoehe" || fehler "min size"
xprop -id "$fenster" WM_NORMAL_HINTS | grep -q "program specified maximum size: $kClientBreite by $kClientHoehe" || fehler "max size"
foto fenster

# A letter is dropped, digits are typed; Enter opens the verdict box, titled as the program.
xdotool type --delay 50 "1a2"
xdotool key Return
box=$(warte_auf "^$kTitel\$") || fehler "verdict box did not appear"
[[ "$box" != "$fenster" ]] || fehler "verdict box is the main window"
sleep 0.3
foto urteil
schliesse_mit_enter "$box" || fehler "verdict box did not close on Enter"

# The program still runs; close the main window as a user would (Alt+F4 under openbox).
kill -0 "$prog" || fehler "program ended after the verdict"
beende_mit_alt_f4 "$prog" "$fenster"
[[ -z "$(ls -A "$arbeit/lauf1" | grep -v '^img$')" ]] || fehler "program left files behind"

# --- 2. Started where there is no picture folder ----------------------------------------------
mkdir -p "$arbeit/lauf2"
(cd "$arbeit/lauf2" && exec "$programm") > "$arbeit/programm2.log" 2>&1 &
prog=$!
pids+=($prog)
box=$(warte_auf "^$kTitel\$") || fehler "no error box without img/"
# The error box comes before the main window is shown.
if xdotool search --onlyvisible --name "^$kTitel ." > /dev/null 2>&1; then
    fehler "main window shown before the error box"
fi
sleep 0.3
foto fehler
schliesse_mit_enter "$box" || fehler "error box did not close on Enter"
fenster=$(warte_auf "^$kTitel .") || fehler "main window did not open after the error box"
sleep 0.5
foto ohne_bilder
beende_mit_alt_f4 "$prog" "$fenster"

echo "end-to-end: all checks passed"
