#!/usr/bin/env bash
# The keys of the Windows program's main window under Wine, pressed for real (xdotool) in an X
# server under openbox, control by control: how often the X keyboard bell rings (MessageBeep is
# an X bell under Wine), whether a verdict box opens, and what the answer field holds afterwards,
# read from outside as Windows sees it.
#   tasten.sh PROGRAM FENSTERLISTE IMG_FOLDER BELL_COUNTER
set -euo pipefail

programm=$(readlink -f "$1")
FENSTERLISTE=$(readlink -f "$2")
bilder=$(readlink -f "$3")
glocke=$(readlink -f "$4")

source "$(dirname "$0")/wine.sh"
source "$(dirname "$0")/../e2e/tastentabelle.sh"
wine_starte

glocke_starte "$glocke"
mkdir -p "$arbeit/lauf"
cp -r "$bilder" "$arbeit/lauf/img"
wine_programm_starte "$arbeit/lauf" "$programm"
fenster=$(warte_auf '^Wendaro .') || fehler "main window did not appear"
sleep 0.5

# The middle of the answer field, in the window's client area.
klicke_ins_feld() {
    xdotool mousemove --window "$fenster" 196 210 click 1
}
feldtext() {
    wert "$(kind_zeile "$(hauptfenster "$(fensterliste Wendaro)")" 7)" text
}

pruefe_tastentabelle wine
beende_mit_alt_f4 "$prog" "$fenster"
