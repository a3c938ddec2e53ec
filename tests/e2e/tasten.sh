#!/usr/bin/env bash
# The keys of the main window pressed for real (xdotool) in a real X server under openbox, control
# by control: how often the X keyboard bell rings, whether a verdict box opens, and what the
# answer field holds afterwards.
#   tasten.sh PROGRAM IMG_FOLDER BELL_COUNTER
set -euo pipefail

programm=$(readlink -f "$1")
bilder=$(readlink -f "$2")
glocke=$(readlink -f "$3")

source "$(dirname "$0")/x11.sh"
source "$(dirname "$0")/tastentabelle.sh"
x11_starte || fehler "no X display with openbox"

glocke_starte "$glocke"
programm_starte lauf

# The middle of the answer field, in the window's client area.
feld=(196 210)
klicke_ins_feld() {
    xdotool mousemove --window "$fenster" "${feld[@]}" click "$@" 1
}

# What the field holds: a triple click selects it all, which X11 hands on as the PRIMARY
# selection; an empty field selects nothing and leaves the marker in place.
feldtext() {
    printf '%s' '<leer>' | xclip -selection primary -i > /dev/null 2>&1
    klicke_ins_feld --repeat 3 --delay 80
    sleep 0.3
    local text
    text=$(timeout 5 xclip -o -selection primary) || fehler "cannot read the field"
    [[ "$text" == '<leer>' ]] && text=''
    printf '%s' "$text"
}

pruefe_tastentabelle linux
beende_mit_alt_f4 "$prog" "$fenster"
