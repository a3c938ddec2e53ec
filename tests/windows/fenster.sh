#!/usr/bin/env bash
# The Windows program under Wine, in a real X server under openbox, driven as a user drives it
# (xdotool) and read from outside as Windows sees it (fensterliste): the window's place, size,
# icon and controls, the task's picture, the verdict for the task on show with its beep, the
# focus after a box, Tab order, the check box, the conversion error, Alt+F4 with exit code 0; a
# start without the picture folder, whose error box comes before the window, on a Windows of
# another code page; an empty picture, whose error comes from the paint; the show state the
# program is started with; and the layout on a screen of 144 dpi. What a screen reader hears:
# every control's name and description those of the window's description in form/ for the task
# on show (as the Linux program ZUGANGSTEXTE prints them), and each new task announced. Sizes,
# places and texts are those the Linux program FENSTERDATEN prints from form/.
#   fenster.sh SOURCE_FOLDER PROGRAM FENSTERLISTE BELL_COUNTER ZUGANGSTEXTE FENSTERDATEN
#              [SCREENSHOT_FOLDER]
set -euo pipefail

quelle=$(readlink -f "$1")
programm=$(readlink -f "$2")
FENSTERLISTE=$(readlink -f "$3")
glocke=$(readlink -f "$4")
zugangstexte=$(readlink -f "$5")
fensterdaten=$(readlink -f "$6")
bildschirmfotos=${7:-}
bilder=$quelle/img
symbole=$quelle/ui/icons
entwurfsbild=$quelle/pictures/Entwurfsbild.jpg

source "$(dirname "$0")/wine.sh"
fensterdaten_lies "$fensterdaten"
wine_starte
glocke_starte "$glocke"

# The main window's lines, once it shows; `haupt`, `kopf` and the control's lines by name, the
# children taken in the layout's order.
lies_fenster() {
    liste=$(fensterliste "$kTitel")
    haupt=$(hauptfenster "$liste")
    kopf=$(head -n1 <<< "$haupt")
    local i
    for i in "${!kSteuerelemente[@]}"; do
        printf -v "${kSteuerelemente[i]}" '%s' "$(kind_zeile "$haupt" $((i + 1)))"
    done
}
# ecke NAME: the control's top-left corner in the layout, "left,top".
ecke() { cut -d, -f1,2 <<< "${kOrt[$1]}"; }
griff() { cut -d' ' -f2 <<< "$1"; }
# bis_zu COMMAND...: reads the windows again until the command holds, for up to three seconds.
bis_zu() {
    for _ in $(seq 30); do
        lies_fenster
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
fokus_ist() { [[ "$(wert "$kopf" fokus)" == "$(griff "${!1}")" ]]; }
fokus_auf() {
    bis_zu fokus_ist "$1" || fehler "$2: focus is not on $1"
}
aufgabe() { echo "$(wert "$AktKursLabel" text) $(wert "$AndersKurslabel" text)"; }

# The correct final heading of the task on show, from the heading and turn labels.
richtiger_kurs() {
    local kurs grad richtung
    kurs=$((10#$(wert "$AktKursLabel" text)))
    read -r grad _ richtung <<< "$(wert "$AndersKurslabel" text)"
    ((grad == 450)) && grad=90
    if [[ $richtung == rechts ]]; then
        kurs=$((kurs + grad))
        ((kurs > 360)) && kurs=$((kurs - 360))
    else
        kurs=$((kurs - grad))
        ((kurs <= 0)) && kurs=$((kurs + 360))
    fi
    echo "$kurs"
}

# Waits for the box, titled as the program; sets box_text to its message.
warte_auf_box() {
    box_fenster=$(warte_auf "^$kTitel\$") || fehler "$1: no box"
    sleep 0.3
    local b
    b=$(box "$(fensterliste "$kTitel")")
    box_text=$(wert "$(grep ' id=65535 ' <<< "$b")" text)
    box_kopf=$(head -n1 <<< "$b")
}
# urteil_ist FORMAT KURS: whether the box's text, its line breaks written as fensterliste writes
# them (\r, \n), is the verdict FORMAT for the correct heading KURS and some seconds with three
# decimals.
urteil_ist() {
    local format=${1//$'\r'/\\r}
    format=${format//$'\n'/\\n}
    format=${format//\{Kurs\}/$2}
    [[ "$box_text" =~ ^"${format%%\{Zeit\}*}"[0-9]*,[0-9]{3}"${format#*\{Zeit\}}"$ ]]
}
# Closes the box with a key: Enter, Space and Esc each close it.
schliesse_box() {
    local taste=${2:-Return}
    xdotool key "$taste"
    warte_weg "$box_fenster" || fehler "$1: the box did not close on $taste"
    sleep 0.3
}

# --- What a screen reader hears ------------------------------------------------------------------
# The program annotates its controls through the system's accessibility services (IAccPropServices,
# win32/Zugang.cpp), and a screen reader reads them back through Microsoft Active Accessibility, as
# fensterliste does ("zugang" lines). Wine 8.0's services keep nothing: every call is a stub that
# answers E_NOTIMPL and writes a "fixme:oleacc" line naming the control, the property and the
# text; and Wine's standard accessible object of a control, which fensterliste then gets, names it
# by its window text and describes nothing. Under such a Wine the texts are read from those lines
# instead: what the program hands the services, which is what they would hand a screen reader.
# The run is started with WINEDEBUG=fixme+oleacc for this.
readonly kName='{608d3df8-8128-4aa7-a428-f55e49267291}'         # PROPID_ACC_NAME
readonly kBeschreibung='{4d48dfe4-bd3f-491f-a648-492d6f20c588}' # PROPID_ACC_DESCRIPTION

# zugang_gelesen LOG: each control's name TAB description, in the layout's order, as a screen
# reader gets them; from the annotations in LOG where Wine's services are a stub.
zugang_gelesen() {
    if grep -aq 'fixme:oleacc:AccPropServices_SetHwndPropStr' "$1"; then
        python3 - "$1" "$kName" "$kBeschreibung" "$haupt" <<'PY'
import re, sys
log, name, beschreibung, liste = sys.argv[1:5]
griffe = [z.split()[1] for z in liste.splitlines() if z.startswith("kind ")]
texte = {}
for zeile in open(log, encoding="utf-8", errors="replace"):
    m = re.search(r"AccPropServices_SetHwndPropStr \(([0-9A-Fa-f]+) \S+ \S+ (\{[^}]+\}) L\"(.*)\"\)$",
                  zeile.rstrip("\r\n"))
    if m:
        # Wine writes a character beyond ASCII as a backslash and four hex digits.
        text = re.sub(r"\\([0-9a-f]{4})", lambda x: chr(int(x.group(1), 16)), m.group(3))
        texte[(format(int(m.group(1), 16), "x"), m.group(2))] = text
    elif "AccPropServices_ClearHwndProps" in zeile:
        sys.exit("a control's annotation was taken away; Wine's line does not say which")
for g in griffe:
    print(texte.get((g, name), "") + "\t" + texte.get((g, beschreibung), ""))
PY
    else
        local g
        for g in $(grep '^kind ' <<< "$haupt" | cut -d' ' -f2); do
            printf '%s\t%s\n' "$(sed -n "s/^zugang $g name=//p" <<< "$liste")" \
                "$(sed -n "s/^zugang $g beschreibung=//p" <<< "$liste")"
        done
    fi
}
# zugang_erwartet: the same as the window's description gives it for the task on show.
zugang_erwartet() {
    "$zugangstexte" "$(wert "$AktKursLabel" text)" "$(wert "$AndersKurslabel" text)" | cut -f2,3
}
zugang_stimmt() {
    gelesen=$(zugang_gelesen "$1") && erwartet=$(zugang_erwartet) && [[ "$gelesen" == "$erwartet" ]]
}
# pruefe_zugang LOG WHEN: waits up to three seconds for the texts of the task on show.
pruefe_zugang() {
    bis_zu zugang_stimmt "$1" ||
        fehler "$2: screen-reader texts (name TAB description, layout's order):
$gelesen
want:
$erwartet"
}

# lausche N: listens in the background for up to 20 seconds, until N controls' descriptions have
# been announced; `lauscher` is the process, "$arbeit/ansagen.txt" what it heard.
lausche() {
    : > "$arbeit/ansagen.txt"
    wine "$FENSTERLISTE" --ansagen "$1" 20000 > "$arbeit/ansagen.txt" 2> /dev/null &
    lauscher=$!
    for _ in $(seq 100); do
        grep -q '^bereit$' "$arbeit/ansagen.txt" && return 0
        sleep 0.1
    done
    fehler "the listener for announcements did not start"
}
# angesagt: the controls announced so far, one line each.
angesagt() { sed -n 's/^ansage //p' "$arbeit/ansagen.txt"; }

# --- 1. A normal run from a folder with the pictures ------------------------------------------
mkdir -p "$arbeit/lauf1"
cp -r "$bilder" "$arbeit/lauf1/img"
wine_programm_starte "$arbeit/lauf1" "$programm" WINEDEBUG=fixme+oleacc
fenster=$(warte_auf "^$kTitel .") || fehler "main window did not appear"
sleep 0.5
lies_fenster
foto fenster
pruefe_zugang "$arbeit/lauf1.log" "at start-up"

# Place and size: the outer corner and the client area as the layout has them; the X window is
# the client area. A fixed single border with minimise and maximise.
[[ "$(wert "$kopf" rahmen)" == "$kLinks,$kOben,"* ]] || fehler "window at $(wert "$kopf" rahmen)"
innen=$(wert "$kopf" innen)
[[ "$innen" == *,*,"$kClientBreite,$kClientHoehe" ]] || fehler "client area $innen"
read -r gx gy gb gh <<< "$(x_geometrie "$fenster")"
[[ "$gx,$gy,$gb,$gh" == "$innen" ]] || fehler "X window at $gx,$gy,$gb,$gh, client area $innen"
stil=$((16#$(wert "$kopf" stil)))
# WS_CAPTION, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX; no WS_THICKFRAME.
((stil & 0x00c00000 && stil & 0x00080000 && stil & 0x00020000 && stil & 0x00010000)) ||
    fehler "caption buttons missing: style $(wert "$kopf" stil)"
((!(stil & 0x00040000))) || fehler "the border can be dragged: style $(wert "$kopf" stil)"
xprop -id "$fenster" WM_NORMAL_HINTS |
    grep -q "program specified maximum size: $kClientBreite by $kClientHoehe" ||
    fehler "the window manager may resize it"

# The icon in the window manager's hands: the 16 and 32 px images, pixel for pixel those of the
# PNG files the Linux icon is made of.
python3 - "$fenster" "$symbole" <<'PY' || fehler "icon differs from the PNG files"
import subprocess, sys, zlib, struct
def png(pfad):
    d = open(pfad, "rb").read()
    pos, idat, kopf = 8, b"", None
    while pos < len(d):
        n, art = struct.unpack(">I4s", d[pos:pos + 8])
        if art == b"IHDR": kopf = struct.unpack(">IIBB", d[pos + 8:pos + 18])
        if art == b"IDAT": idat += d[pos + 8:pos + 8 + n]
        pos += 12 + n
    b, h, tiefe, art = kopf
    assert tiefe == 8 and art == 6
    roh, zeilen, vor = zlib.decompress(idat), [], bytearray(4 * b)
    for y in range(h):
        f, z = roh[y * (4 * b + 1)], bytearray(roh[y * (4 * b + 1) + 1:(y + 1) * (4 * b + 1)])
        for i in range(4 * b):
            a = z[i - 4] if i >= 4 else 0; o = vor[i]; c = vor[i - 4] if i >= 4 else 0
            p = a + o - c
            pr = a if abs(p - a) <= abs(p - o) and abs(p - a) <= abs(p - c) else (o if abs(p - o) <= abs(p - c) else c)
            z[i] = (z[i] + [0, a, o, (a + o) // 2, pr][f]) & 0xFF
        vor = z
        zeilen += [(z[4*x+3] << 24) | (z[4*x] << 16) | (z[4*x+1] << 8) | z[4*x+2] for x in range(b)]
    return zeilen
aus = subprocess.run(["xprop", "-id", sys.argv[1], "-notype", "32c", "_NET_WM_ICON"],
                     capture_output=True, text=True, check=True).stdout
werte = [int(v) for v in aus.split("=", 1)[1].replace(",", " ").split()]
bilder, i = {}, 0
while i < len(werte):
    b, h = werte[i], werte[i + 1]
    bilder[b] = werte[i + 2:i + 2 + b * h]
    i += 2 + b * h
for seite in (16, 32):
    if bilder.get(seite) != png(f"{sys.argv[2]}/wendaro-{seite}.png"):
        print(f"icon {seite}: {'missing' if seite not in bilder else 'other pixels'}", file=sys.stderr)
        sys.exit(1)
PY

# The layout's controls as Windows controls, in its order, at its places; the labels fitted to
# their texts; the turn hidden, the box unticked, the field empty with the focus.
((${#haupt} > 0)) && [[ $(grep -c '^kind ' <<< "$haupt") == "${#kSteuerelemente[@]}" ]] ||
    fehler "not ${#kSteuerelemente[@]} controls: $haupt"
# The Windows class of each kind of control; the picture area's is the program's own.
declare -A klasse_der_art=([Label]=Static [Bild]='*' [Edit]=Edit [Button]=Button [CheckBox]=Button)
pruefe_kind() {
    local name=$1 zeile=${!1} klasse=${klasse_der_art[${kArt[$1]}]} ort=${kOrt[$1]}
    # A label's size is that of its text.
    [[ ${kArt[$name]} == Label ]] && ort="$(ecke "$name"),*"
    [[ "$(wert "$zeile" klasse)" == $klasse ]] || fehler "$name: class $(wert "$zeile" klasse)"
    [[ "$(wert "$zeile" ort)" == $ort ]] || fehler "$name: at $(wert "$zeile" ort), want $ort"
    [[ "$(wert "$zeile" sichtbar)" == "${kSichtbar[$name]}" ]] ||
        fehler "$name: visible $(wert "$zeile" sichtbar)"
}
for name in "${kSteuerelemente[@]}"; do
    pruefe_kind "$name"
done
for name in Label1 Label2 Label3 GoButton NeuButton CheckBox1; do
    [[ "$(wert "${!name}" text)" == "${kText[$name]}" ]] || fehler "control texts: $haupt"
done
[[ "$(wert "$AktKursLabel" text)" =~ ^[0-9]{3}$ ]] || fehler "heading '$(wert "$AktKursLabel" text)'"
[[ "$(wert "$AndersKurslabel" text)" =~ ^(60|90|120|150|180|270|450)\ °\ (rechts|links)$ ]] ||
    fehler "turn '$(wert "$AndersKurslabel" text)'"
[[ "$(wert "$CheckBox1" haken)" == 0 && -z "$(wert "$EndkursEdit" text)" ]] ||
    fehler "check box ticked or field not empty"
fokus_auf EndkursEdit "at start-up"
# The labels fit themselves to their texts in Wine's face, whose widths are not the layout's.
[[ "$(wert "$Label1" ort),$(wert "$Label2" ort),$(wert "$Label3" ort)" != \
    "${kOrt[Label1]},${kOrt[Label2]},${kOrt[Label3]}" ]] || fehler "the labels kept the layout's sizes"
# Widths of the turn label by its text, as tasks come: a longer text is never narrower.
declare -A wendungsbreite=()
merke_wendung() {
    local ort
    ort=$(wert "$AndersKurslabel" ort)
    wendungsbreite["$(wert "$AndersKurslabel" text)"]=$(cut -d, -f3 <<< "$ort")
}
merke_wendung

# The picture area shows the picture of the task on show.
zeigt_bild_der_aufgabe "$fenster" "$haupt" "$bilder" start

# --- Enter in the field: the verdict of the task on show, one beep as the box opens ------------
for runde in richtig leer; do
    lies_fenster
    kurs=$(richtiger_kurs)
    xdotool windowactivate --sync "$fenster" 2>/dev/null || true
    [[ $runde == richtig ]] && xdotool type --delay 40 "$kurs"
    vor=$(glocken)
    xdotool key Return
    warte_auf_box "verdict ($runde)"
    foto "urteil_$runde"
    if [[ $runde == richtig ]]; then
        urteil_ist "$kUrteilRichtig" "$kurs" || fehler "verdict for $kurs: '$box_text'"
    else
        urteil_ist "$kUrteilFalsch" "$kurs" ||
            fehler "verdict for an empty field, task $(wert "$AktKursLabel" text) $(wert "$AndersKurslabel" text): '$box_text'"
    fi
    # Modal: owned by the main window, which takes no input meanwhile.
    [[ "$(wert "$box_kopf" besitzer)" == "$(griff "$kopf")" ]] || fehler "the box is not owned by the window"
    [[ "$(wert "$(head -n1 <<< "$(hauptfenster "$(fensterliste "$kTitel")")")" bedienbar)" == 0 ]] ||
        fehler "the main window takes input while the box is open"
    if [[ $runde == richtig ]]; then schliesse_box verdict Return; else schliesse_box verdict Escape; fi
    fokus_auf EndkursEdit "after the verdict box"
    [[ -z "$(wert "$EndkursEdit" text)" ]] || fehler "field not emptied after the verdict"
    # The field's refused Enter beeped as the box opened; closing it beeps not.
    geklingelt=$(($(glocken) - vor))
    [[ $geklingelt == 1 ]] || fehler "$geklingelt bells for Enter in the field, want 1"
    zeigt_bild_der_aufgabe "$fenster" "$haupt" "$bilder" "nach_$runde"
    merke_wendung
done

# --- Tab order, and Space on the check box shows both labels, the turn's left edge staying -------
for name in GoButton NeuButton CheckBox1 EndkursEdit; do
    xdotool key Tab
    fokus_auf "$name" "Tab"
done
for name in CheckBox1 NeuButton GoButton EndkursEdit; do
    xdotool key shift+Tab
    fokus_auf "$name" "Shift+Tab"
done
xdotool key shift+Tab space
textform_ist() {
    [[ "$(wert "$CheckBox1" haken)" == "$1" && "$(wert "$Label2" sichtbar)" == "$1" &&
        "$(wert "$AndersKurslabel" sichtbar)" == "$1" ]]
}
bis_zu textform_ist 1 || fehler "Space on the check box: $haupt"
[[ "$(wert "$AndersKurslabel" ort)" == "$(ecke AndersKurslabel),"* ]] ||
    fehler "turn label at $(wert "$AndersKurslabel" ort)"
foto haken
# New tasks with the turn shown ("Neue Aufgabe" by Space; a task may by chance repeat the one
# before): the label fits each new text, its left edge staying.
xdotool key shift+Tab
fokus_auf NeuButton "Shift+Tab"
# Each task is announced once, on the answer field, which carries it as its description.
lausche 3
neu=0
for _ in 1 2 3; do
    vorher=$(aufgabe)
    xdotool key space
    neue_aufgabe() { [[ "$(aufgabe)" != "$vorher" ]]; }
    bis_zu neue_aufgabe && neu=$((neu + 1))
    merke_wendung
done
((neu > 0)) || fehler "\"Neue Aufgabe\" posed no new task in three presses"
fokus_auf NeuButton "after Space on \"Neue Aufgabe\""
wait "$lauscher" || fehler "the listener for announcements failed"
feld=$(griff "$EndkursEdit")
[[ "$(angesagt)" == "$feld"$'\n'"$feld"$'\n'"$feld" ]] ||
    fehler "three new tasks announced on '$(angesagt | tr '\n' ' ')', want the field $feld three times"
pruefe_zugang "$arbeit/lauf1.log" "after \"Neue Aufgabe\""
[[ "$(wert "$AndersKurslabel" ort)" == "$(ecke AndersKurslabel),"* ]] ||
    fehler "turn label at $(wert "$AndersKurslabel" ort)"
zeigt_bild_der_aufgabe "$fenster" "$haupt" "$bilder" neu
for a in "${!wendungsbreite[@]}"; do
    for b in "${!wendungsbreite[@]}"; do
        if ((${#a} < ${#b} && wendungsbreite[$a] > wendungsbreite[$b])); then
            fehler "turn label '$a' is wider (${wendungsbreite[$a]}) than '$b' (${wendungsbreite[$b]})"
        fi
    done
done
xdotool key Tab space
bis_zu textform_ist 0 || fehler "Space again on the check box: $haupt"

# --- A number too large for an integer: the error box with the "." rule; the task stays ---------
xdotool key Tab
fokus_auf EndkursEdit "Tab from the check box"
vor_dem_fehler=$(aufgabe)
xdotool type --delay 40 2147483648
xdotool key Return
warte_auf_box "conversion error"
[[ "$box_text" == "${kFehlerGanzzahl//\{Text\}/2147483648}" ]] || fehler "error box: '$box_text'"
foto konvertierung
schliesse_box "error box" space
fokus_auf EndkursEdit "after the error box"
[[ "$(aufgabe)" == "$vor_dem_fehler" ]] || fehler "the task changed after the conversion error"
[[ "$(wert "$EndkursEdit" text)" == 2147483648 ]] || fehler "the field lost its text"

# Alt+F4 ends the program with exit code 0, having written nothing.
beende_mit_alt_f4 "$prog" "$fenster"
[[ -z "$(ls -A "$arbeit/lauf1" | grep -v '^img$')" ]] || fehler "the program left files behind"

# --- 2. Started where there is no picture folder, on a Windows whose ANSI code page is 1251 -----
# (Cyrillic): the core's Windows-1252 texts still show their "ä" and "ö".
wine_programm_starte "$arbeit/lauf2" "$programm" LC_ALL=ru_RU.UTF-8
warte_auf_box "start without img/"
foto ohne_bilder
haupt=$(hauptfenster "$(fensterliste "$kTitel")")
kopf=$(head -n1 <<< "$haupt")
[[ -n "$kopf" && "$(wert "$kopf" sichtbar)" == 0 ]] || fehler "main window shown before the error box"
xdotool search --onlyvisible --name "^$kTitel ." > /dev/null 2>&1 && fehler "main window mapped before the error box"
read -r grad _ richtung <<< "$(wert "$(kind_zeile "$haupt" 4)" text)"
[[ "$box_text" == "${kFehlerDatei//\{Datei\}/img/$grad-$richtung.jpg}" ]] ||
    fehler "error box: '$box_text' for the turn $grad $richtung"
schliesse_box "start-up error box"
fenster=$(warte_auf "^$kTitel .") || fehler "main window did not open after the error box"
sleep 0.3
lies_fenster
fokus_auf EndkursEdit "after the start-up error box"
# The design-time picture stays where the first task's picture could not be loaded.
zeigt_bild "$fenster" "$haupt" "$entwurfsbild" entwurf
[[ "$(wert "$Label2" text)" == "${kText[Label2]}" &&
    "$(wert "$CheckBox1" text)" == "${kText[CheckBox1]}" ]] ||
    fehler "texts under code page 1251: '$(wert "$Label2" text)', '$(wert "$CheckBox1" text)'"
beende_mit_alt_f4 "$prog" "$fenster"

# --- Empty pictures: the load succeeds, the first paint fails; its error box comes after the paint,
# once, and the area shows the window colour -----------------------------------------------------
mkdir -p "$arbeit/lauf3/img"
for datei in "$bilder"/*.jpg; do : > "$arbeit/lauf3/img/$(basename "$datei")"; done
wine_programm_starte "$arbeit/lauf3" "$programm"
warte_auf_box "an empty picture"
[[ "$box_text" =~ ^JPEG-Fehler\ \#[0-9]+\.$ ]] || fehler "error box for an empty picture: '$box_text'"
haupt=$(hauptfenster "$(fensterliste "$kTitel")")
[[ "$(wert "$(head -n1 <<< "$haupt")" sichtbar)" == 1 ]] || fehler "the paint's error box came before the window"
[[ "$(wert "$box_kopf" besitzer)" == "$(griff "$(head -n1 <<< "$haupt")")" ]] ||
    fehler "the paint's error box is not owned by the window"
foto leeres_bild
schliesse_box "the paint's error box" Escape
fenster=$(warte_auf "^$kTitel .") || fehler "main window gone after the paint's error box"
sleep 1
xdotool search --onlyvisible --name "^$kTitel\$" > /dev/null 2>&1 && fehler "a second error box for the same picture"
lies_fenster
IFS=, read -r bx by bb bh <<< "$(wert "$Kursbild" ort)"
bildausschnitt "$fenster" "$bx" "$by" "$bb" "$bh" "$arbeit/leer-gezeigt.png"
bildausschnitt "$fenster" 1 1 1 1 "$arbeit/leer-grund.png"
[[ "$(convert "$arbeit/leer-gezeigt.png" -format %k info:)" == 1 &&
    "$(convert "$arbeit/leer-gezeigt.png" -format '%[pixel:p{0,0}]' info:)" == \
    "$(convert "$arbeit/leer-grund.png" -format '%[pixel:p{0,0}]' info:)" ]] ||
    fehler "the area of a picture that failed to decode is not the window colour"
beende_mit_alt_f4 "$prog" "$fenster"

# --- 3. The show state it is started with -----------------------------------------------------
for art in max min; do
    mkdir -p "$arbeit/lauf_$art"
    cp -r "$bilder" "$arbeit/lauf_$art/img"
    (cd "$arbeit/lauf_$art" && wine start "/$art" "$(winepath -w "$programm")") > /dev/null 2>&1
    for _ in $(seq 100); do
        kopf=$(head -n1 <<< "$(hauptfenster "$(fensterliste "$kTitel")")")
        [[ "$(wert "$kopf" sichtbar)" == 1 ]] && break
        sleep 0.1
    done
    sleep 0.5
    kopf=$(head -n1 <<< "$(hauptfenster "$(fensterliste "$kTitel")")")
    [[ "$(wert "$kopf" zustand)" == "$art" ]] || fehler "started /$art, shown $(wert "$kopf" zustand)"
    wineserver -k
    wineserver -w
done

# --- 4. A screen of 144 dpi: the layout scaled by the rule, the picture not ---------------------
# The window font keeps its points (17 px); the factor is the height of its "0" over the design's
# (kEntwurfsNullHoehe), whatever Wine's face makes of it: found from the client width, then every
# edge must agree.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f > /dev/null 2>&1
wineserver -k
wineserver -w
wine_programm_starte "$arbeit/lauf1" "$programm"
fenster=$(warte_auf "^$kTitel .") || fehler "main window did not appear at 144 dpi"
sleep 0.5
lies_fenster
foto dpi144
innen=$(wert "$kopf" innen)
IFS=, read -r _ _ breite hoehe <<< "$innen"
skaliert() {
    awk -v w="$1" -v h="$2" -v n="$kEntwurfsNullHoehe" 'BEGIN { printf "%d", int(w * h / n + 0.5) }'
}
null=""
for h in $(seq 14 40); do
    [[ "$(skaliert "$kClientBreite" "$h")" == "$breite" ]] && null=$h && break
done
[[ -n "$null" ]] ||
    fehler "client width $breite at 144 dpi is no height of \"0\" over $kEntwurfsNullHoehe"
[[ "$(skaliert "$kClientHoehe" "$null")" == "$hoehe" ]] ||
    fehler "client $innen at 144 dpi, factor $null/$kEntwurfsNullHoehe"
# Each control by its edges, as the rule scales them; labels and the field by their top-left only,
# since they fit themselves to their fonts and texts again.
pruefe_skaliert() {
    local name=$1 ganz=$2 x y b h soll
    IFS=, read -r x y b h <<< "${kOrt[$name]}"
    local x2=$(skaliert "$x" "$null") y2=$(skaliert "$y" "$null")
    soll="$x2,$y2"
    if [[ $ganz == ja ]]; then
        soll="$soll,$(($(skaliert $((x + b)) "$null") - x2)),$(($(skaliert $((y + h)) "$null") - y2))"
    fi
    [[ "$(wert "${!name}" ort)" == "$soll"* ]] ||
        fehler "$name at $(wert "${!name}" ort) at 144 dpi, want $soll (factor $null/$kEntwurfsNullHoehe)"
}
pruefe_skaliert Label1 nein
pruefe_skaliert AndersKurslabel nein
pruefe_skaliert Label3 nein
pruefe_skaliert Kursbild ja
pruefe_skaliert EndkursEdit nein
pruefe_skaliert GoButton ja
pruefe_skaliert NeuButton ja
pruefe_skaliert CheckBox1 ja
# The picture is never scaled: 150 x 150 at the area's corner, the window colour beside it.
IFS=, read -r bx by bb bh <<< "$(wert "$Kursbild" ort)"
read -r grad _ richtung <<< "$(wert "$AndersKurslabel" text)"
djpeg -dct float -ppm "$bilder/$grad-$richtung.jpg" > "$arbeit/dpi-erwartet.ppm"
bildausschnitt "$fenster" "$bx" "$by" 150 150 "$arbeit/dpi-gezeigt.png"
abweichend=$(compare -metric AE "$arbeit/dpi-gezeigt.png" "$arbeit/dpi-erwartet.ppm" null: 2>&1 || true)
[[ "$abweichend" == 0 ]] || fehler "picture at 144 dpi differs in $abweichend pixels"
bildausschnitt "$fenster" $((bx + 150)) "$by" $((bb - 150)) "$bh" "$arbeit/dpi-rand.png"
bildausschnitt "$fenster" 1 1 1 1 "$arbeit/dpi-grund.png"
[[ "$(convert "$arbeit/dpi-rand.png" -format %k info:)" == 1 &&
    "$(convert "$arbeit/dpi-rand.png" -format '%[pixel:p{0,0}]' info:)" == \
    "$(convert "$arbeit/dpi-grund.png" -format '%[pixel:p{0,0}]' info:)" ]] ||
    fehler "the picture area beside the picture is not the window colour at 144 dpi"
beende_mit_alt_f4 "$prog" "$fenster"

echo "window: all checks passed"
