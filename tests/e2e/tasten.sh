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
x11_starte || fehler "no X display with openbox"

# The rows of the shared key table (tests/support/tasten.tabelle) that hold for this program.
tabelle=$(tastentabelle linux) || fehler "cannot read the key table"
[[ -n "$tabelle" ]] || fehler "the key table has no rows for linux"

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

# Closes the box that is open, if any, with Enter; prints how many there were.
schliesse_boxen() {
    local anzahl=0 box
    for _ in 1 2 3; do
        box=$(xdotool search --onlyvisible --name '^Wendaro$' 2>/dev/null | head -n1 || true)
        [[ -z "$box" ]] && break
        anzahl=$((anzahl + 1))
        xdotool windowactivate --sync "$box" 2>/dev/null || true
        xdotool key --window "$box" Return 2>/dev/null || xdotool key Return
        warte_weg "$box" || fehler "box did not close on Enter"
        sleep 0.3
    done
    echo "$anzahl"
}

tabs() {
    case $1 in
    EndkursEdit) echo 0 ;;
    GoButton) echo 1 ;;
    NeuButton) echo 2 ;;
    CheckBox1) echo 3 ;;
    *) fehler "unknown control $1" ;;
    esac
}

trim() { sed 's/^[[:space:]]*//; s/[[:space:]]*$//' <<< "$1"; }

fehlschlaege=()
zeilen=0
while IFS='|' read -r fokus vorher tasten beeps boxen nachher; do
    fokus=$(trim "$fokus")
    [[ -z "$fokus" ]] && continue
    vorher=$(trim "$vorher") tasten=$(trim "$tasten") beeps=$(trim "$beeps")
    boxen=$(trim "$boxen") nachher=$(trim "$nachher")
    zeilen=$((zeilen + 1))

    # The field holds the text before, cursor at its end; then the focus goes where the line says.
    xdotool windowactivate --sync "$fenster" 2>/dev/null || true
    klicke_ins_feld
    xdotool key End shift+Home BackSpace
    [[ -n "$vorher" ]] && xdotool type --delay 30 "$vorher"
    for _ in $(seq "$(tabs "$fokus")"); do xdotool key Tab; done
    printf '7x' | xclip -selection clipboard -i > /dev/null 2>&1
    sleep 0.3

    vor=$(glocken)
    # shellcheck disable=SC2086 # one xdotool key name per word
    xdotool key --delay 60 $tasten
    sleep 0.6
    gesehen=$(schliesse_boxen)
    sleep 0.3
    geklingelt=$(($(glocken) - vor))
    text=$(feldtext)

    if [[ "$geklingelt" != "$beeps" || "$gesehen" != "$boxen" || "$text" != "$nachher" ]]; then
        fehlschlaege+=("$fokus [$vorher] $tasten: bells $geklingelt (want $beeps), boxes $gesehen (want $boxen), field '$text' (want '$nachher')")
    fi
done <<< "$tabelle"

kill -0 "$prog" || fehler "program ended during the keys"
if ((${#fehlschlaege[@]})); then
    printf 'FAIL: %s\n' "${fehlschlaege[@]}" >&2
    fehler "${#fehlschlaege[@]} of $zeilen lines failed"
fi
beende_mit_alt_f4 "$prog" "$fenster"
echo "keys: all $zeilen lines hold"
