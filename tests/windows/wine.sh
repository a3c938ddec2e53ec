# shellcheck shell=bash
# Sourced by the Wine tests, after the X prelude's helpers (tests/e2e/x11.sh and prefix.sh,
# sourced here): a fresh Wine prefix in the test's scratch folder with Wine's own fonts, a display
# under openbox, starting a Windows program and reading its windows, and a cleanup that ends the
# prefix's wineserver and leaves nothing behind.
#   FENSTERLISTE: the cross-built tool that lists a window's children (fensterliste.exe).

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/x11.sh"
source "$(dirname "${BASH_SOURCE[0]}")/prefix.sh"

# Everything Wine writes stays in the scratch folder: the prefix, the wineserver's socket folder
# (below TMPDIR), fontconfig's cache.
export WINEPREFIX="$arbeit/prefix"
export TMPDIR="$arbeit/tmp"
export HOME="$arbeit/home"
export XDG_CACHE_HOME="$arbeit/home/.cache"
mkdir -p "$TMPDIR" "$HOME"

# A fresh prefix with Wine's own fonts, then Xvfb with openbox.
wine_starte() {
    wine_prefix_mache "$arbeit/wineboot.log"
    x11_starte || fehler "no X display with openbox"
}

# wine_programm_starte FOLDER EXE [NAME=VALUE...]: starts the Windows program in FOLDER (made if
# missing) with those variables set, its output into FOLDER.log; sets prog to the process, which
# is the Windows process itself.
wine_programm_starte() {
    local ordner=$1 exe=$2
    mkdir -p "$ordner"
    (cd "$ordner" && exec env "${@:3}" wine "$exe") > "$ordner.log" 2>&1 &
    prog=$!
    pids+=("$prog")
}

# fensterliste TITLE: the program's windows as Windows sees them (see Fensterliste.cpp); empty when
# none matches.
fensterliste() {
    wine "$FENSTERLISTE" "$1" 2>/dev/null | tr -d '\r' || true
}

# wert LINE KEY: the value of KEY=... in a line of fensterliste; the text runs to the line's end.
wert() {
    local zeile=$1 schluessel=$2
    if [[ $schluessel == text || $schluessel == titel ]]; then
        sed -n "s/.* $schluessel=//p" <<< "$zeile"
    else
        sed -n "s/.* $schluessel=\([^ ]*\).*/\1/p" <<< "$zeile"
    fi
}

# hauptfenster LIST, box LIST: the main window's lines (its title is longer than "Wendaro") and a
# box's lines (titled "Wendaro") of a fensterliste output, each its "fenster" line and its
# children's.
hauptfenster() {
    awk '/^fenster / { drin = ($0 !~ / titel=Wendaro$/) } drin' <<< "$1"
}
box() {
    awk '/^fenster / { drin = ($0 ~ / titel=Wendaro$/) } drin' <<< "$1"
}

# kind_zeile LIST N: the line of the Nth child (1 = first created) of the one window in LIST.
kind_zeile() {
    grep '^kind ' <<< "$1" | sed -n "$2p"
}

# X window geometry of a window: "X Y WIDTH HEIGHT" (the X window of a Wine window is its client
# area; openbox draws the frame around it).
x_geometrie() {
    local geo
    geo=$(xwininfo -id "$1")
    echo "$(awk '/Absolute upper-left X:/ {print $4}' <<< "$geo")" \
        "$(awk '/Absolute upper-left Y:/ {print $4}' <<< "$geo")" \
        "$(awk '/^  Width:/ {print $2}' <<< "$geo")" \
        "$(awk '/^  Height:/ {print $2}' <<< "$geo")"
}

# bildausschnitt WINDOW X Y W H FILE: that part of the window's client area as a PNG, silent (the
# key tests count bells).
bildausschnitt() {
    import -silent -window "$1" -crop "$4x$5+$2+$3" +repage "$6"
}

# zeigt_bild X_WINDOW LIST JPEG NAME: whether the picture area (the 6th control in LIST) shows the
# JPEG file pixel for pixel, as decoded on Linux by djpeg with the program's decoding settings
# (float IDCT, fancy upsampling, block smoothing). Keeps both as NAME-*.png in the scratch folder.
zeigt_bild() {
    local x_fenster=$1 liste=$2 jpeg=$3 name=$4 ort abweichend
    djpeg -dct float -ppm "$jpeg" > "$arbeit/$name-erwartet.ppm"
    convert "$arbeit/$name-erwartet.ppm" "$arbeit/$name-erwartet.png"
    ort=$(wert "$(kind_zeile "$liste" 6)" ort)
    IFS=, read -r x y b h <<< "$ort"
    bildausschnitt "$x_fenster" "$x" "$y" "$b" "$h" "$arbeit/$name-gezeigt.png"
    abweichend=$(compare -metric AE "$arbeit/$name-gezeigt.png" "$arbeit/$name-erwartet.png" \
        null: 2>&1 || true)
    [[ "$abweichend" == 0 ]] || fehler "picture area differs from $jpeg in $abweichend pixels"
}

# zeigt_bild_der_aufgabe X_WINDOW LIST IMG_FOLDER NAME: whether the picture area shows the
# picture of the turn on show, read from the turn label's text (hidden or not).
zeigt_bild_der_aufgabe() {
    local wendung grad richtung
    wendung=$(wert "$(kind_zeile "$2" 4)" text)
    read -r grad _ richtung <<< "$wendung"
    [[ -f "$3/$grad-$richtung.jpg" ]] || fehler "no picture for the turn '$wendung'"
    zeigt_bild "$1" "$2" "$3/$grad-$richtung.jpg" "$4"
}
