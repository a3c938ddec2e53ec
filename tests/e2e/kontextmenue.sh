#!/usr/bin/env bash
# The answer field's context menu and long pasted text in a real X server under openbox: the
# menu's entries paste, select and copy (unfiltered, without a beep), and a pasted text of
# 100,000 characters stays whole in the field and in the error box, which fits the screen.
#   kontextmenue.sh PROGRAM IMG_FOLDER BELL_COUNTER [SCREENSHOT_FOLDER]
set -euo pipefail

programm=$(readlink -f "$1")
bilder=$(readlink -f "$2")
glocke=$(readlink -f "$3")
bildschirmfotos=${4:-}

source "$(dirname "$0")/x11.sh"
x11_starte || fehler "no X display with openbox"

glocke_starte "$glocke"
programm_starte lauf

klicke_ins_feld() { xdotool mousemove --window "$fenster" 196 210 click "$@"; }
zwischenablage() { xclip -selection clipboard -i > /dev/null 2>&1; }
# The field's text through the PRIMARY selection of a triple click (a marker when empty).
feldtext() {
    printf '<leer>' | xclip -selection primary -i > /dev/null 2>&1
    klicke_ins_feld --repeat 3 --delay 80 1
    sleep 0.5
    timeout 10 xclip -o -selection primary || fehler "cannot read the field"
}
# Opens the field's menu with the right mouse button and picks an entry counted from the
# bottom among the enabled ones (keyboard navigation skips disabled entries).
# The menu is a window of its own; the keys wait for it, and the next step for it to go.
fenster_des_programms() { xdotool search --onlyvisible --pid "$prog" 2>/dev/null | wc -l; }
warte_auf_fensterzahl() {
    for _ in $(seq 100); do (($(fenster_des_programms) == $1)) && return 0; sleep 0.1; done
    return 1
}
menue() {
    local hoch=$1 ohne
    ohne=$(fenster_des_programms)
    klicke_ins_feld 3
    warte_auf_fensterzahl $((ohne + 1)) || fehler "the field's menu did not open"
    sleep 0.2
    [[ -n "${2:-}" ]] && foto "$2"
    for _ in $(seq "$hoch"); do xdotool key Up; done
    xdotool key Return
    warte_auf_fensterzahl "$ohne" || fehler "the field's menu did not close"
    sleep 0.2
}

# --- "Einfügen" pastes what Ctrl+V would refuse ------------------------------------------------
klicke_ins_feld 1
xdotool type --delay 30 5
printf '1 2a' | zwischenablage
vor=$(glocken)
# Enabled with the cursor at the end: Rückgängig, Einfügen, Alles auswählen.
menue 2 kontextmenue
[[ "$(feldtext)" == "51 2a" ]] || fehler "after Einfügen the field holds '$(feldtext)'"
[[ "$(glocken)" == "$vor" ]] || fehler "the menu's paste beeped: $vor -> $(glocken)"

# --- "Alles auswählen", then "Kopieren" -------------------------------------------------------
printf 'alt' | zwischenablage
klicke_ins_feld 1
menue 1
# With all selected: ..., Ausschneiden, Kopieren, Einfügen, Löschen, Alles auswählen.
menue 4
kopiert=$(timeout 10 xclip -o -selection clipboard) || fehler "cannot read the clipboard"
[[ "$kopiert" == "51 2a" ]] || fehler "Alles auswählen + Kopieren copied '$kopiert'"

# --- 100,000 characters pasted with Shift+Insert, submitted --------------------------------------
lang="$arbeit/lang.txt"
{ head -c 99999 /dev/zero | tr '\0' '7'; printf 'x'; } > "$lang"
zwischenablage < "$lang"
klicke_ins_feld 1
xdotool key End shift+Home BackSpace shift+Insert
sleep 0.5
feldtext > "$arbeit/feld.txt"
cmp -s "$lang" "$arbeit/feld.txt" || fehler "the field holds $(wc -c < "$arbeit/feld.txt") characters, not the 100,000 pasted"

xdotool key Return
box=$(warte_auf '^Wendaro$') || fehler "no error box for the long text"
sleep 0.5
foto lange_meldung
breite=$(xwininfo -id "$box" | awk '/^  Width:/ {print $2}')
schirm=$(xwininfo -root | awk '/^  Width:/ {print $2}')
((breite <= schirm)) || fehler "error box ${breite} px wide on a ${schirm} px screen"
schliesse_mit_enter "$box" || fehler "error box did not close on Enter"
kill -0 "$prog" || fehler "program ended after the long text"
feldtext > "$arbeit/feld.txt"
cmp -s "$lang" "$arbeit/feld.txt" || fehler "the field lost the long text after the error box"

beende_mit_alt_f4 "$prog" "$fenster"
echo "context menu: all checks passed"
