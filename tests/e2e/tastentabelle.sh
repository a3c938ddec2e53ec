# shellcheck shell=bash
# Sourced by the key tests of both programs, after tests/e2e/x11.sh: the shared key table pressed
# row by row. The sourcing test defines klicke_ins_feld (a click into the answer field) and
# feldtext (what the field holds, read as its platform lets a test read it).

# tastentabelle RUN: the rows of the shared key table (tests/support/tasten.tabelle) that hold in
# RUN (linux or wine), without the column that says where a row holds.
tastentabelle() {
    awk -F'|' -v lauf="$1" '
        /^[[:space:]]*(#|$)/ { next }
        {
            wo = $1
            gsub(/[[:space:]]/, "", wo)
            if (wo != "beide" && wo != "linux" && wo != "wine") {
                print "tasten.tabelle:" NR ": unknown run \"" wo "\"" > "/dev/stderr"
                exit 1
            }
            if (wo == "beide" || wo == lauf) { sub(/^[^|]*\|/, ""); print }
        }' "$(dirname "${BASH_SOURCE[0]}")/../support/tasten.tabelle"
}

# Closes the boxes that are open, if any, with Enter; prints how many there were.
schliesse_boxen() {
    local anzahl=0 box
    for _ in 1 2 3; do
        box=$(xdotool search --onlyvisible --name '^Wendaro$' 2>/dev/null | head -n1 || true)
        [[ -z "$box" ]] && break
        anzahl=$((anzahl + 1))
        schliesse_mit_enter "$box" || fehler "box did not close on Enter"
        sleep 0.3
    done
    echo "$anzahl"
}

# How many Tabs lead from the field to a control.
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

# pruefe_tastentabelle RUN: presses every row of RUN in the program's window $fenster (process
# $prog): how often the X keyboard bell rings, how many verdict boxes open, and what the field
# holds afterwards. Fails the test with every row that does not hold.
pruefe_tastentabelle() {
    local tabelle fokus vorher tasten beeps boxen nachher vor gesehen geklingelt text
    tabelle=$(tastentabelle "$1") || fehler "cannot read the key table"
    [[ -n "$tabelle" ]] || fehler "the key table has no rows for $1"
    local fehlschlaege=() zeilen=0
    while IFS='|' read -r fokus vorher tasten beeps boxen nachher; do
        fokus=$(trim "$fokus")
        [[ -z "$fokus" ]] && continue
        vorher=$(trim "$vorher") tasten=$(trim "$tasten") beeps=$(trim "$beeps")
        boxen=$(trim "$boxen") nachher=$(trim "$nachher")
        zeilen=$((zeilen + 1))

        # The field holds the text before, cursor at its end; then the focus goes where the row
        # says.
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
        # A verdict box the row expects may take its time on a busy machine; it is counted anyway.
        if ((boxen > 0)); then warte_auf '^Wendaro$' > /dev/null || true; fi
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
    echo "keys: all $zeilen lines hold"
}
