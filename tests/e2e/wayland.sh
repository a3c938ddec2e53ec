#!/usr/bin/env bash
# The program in a Wayland session of weston's headless backend. Natively: what the program asks
# of the compositor, read from the protocol (WAYLAND_DEBUG). With XWayland: the program is an X
# client, read from the X server, unless the user chooses Wayland.
#   wayland.sh nativ|xwayland PROGRAM IMG_FOLDER DESKTOP_ID FENSTERDATEN [SCREENSHOT_FOLDER]
set -euo pipefail

art=$1
programm=$(readlink -f "$2")
bilder=$(readlink -f "$3")
id=$4
bildschirmfotos=${6:-}

# The scratch folder, fehler, warte_auf and the end of every process started here.
source "$(dirname "$0")/x11.sh"
fensterdaten_lies "$(readlink -f "$5")"

# --- weston, with its own runtime folder and socket --------------------------------------------
unset DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$arbeit/run" && mkdir -m 700 -p "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY="wendaro-$$" XDG_SESSION_TYPE=wayland
zusatz=()
[[ $art == xwayland ]] && zusatz=(--xwayland)
weston --backend=headless-backend.so --width=1280 --height=1024 "${zusatz[@]}" \
    --socket="$WAYLAND_DISPLAY" > "$arbeit/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] && break; sleep 0.1; done
[[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] || fehler "weston did not start"
if [[ $art == xwayland ]]; then
    for _ in $(seq 100); do grep -q 'xserver listening on display' "$arbeit/weston.log" && break; sleep 0.1; done
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$arbeit/weston.log")
    [[ -n "$DISPLAY" ]] || fehler "weston offers no X server"
    export DISPLAY
fi

mkdir -p "$arbeit/lauf"
cp -r "$bilder" "$arbeit/lauf/img"

# Starts the program with the protocol logged to NAME.log; sets prog.
starte() {
    local name=$1
    shift
    # The log exists before the checks read it, however late the program starts.
    : > "$arbeit/$name.log"
    (cd "$arbeit/lauf" && WAYLAND_DEBUG=client exec env "$@" "$programm") > "$arbeit/$name.log" 2>&1 &
    prog=$!
    pids+=("$prog")
}

# Checks that the program is a native Wayland window: the toplevel's caption, its app_id, the
# layout's fixed client size and a buffer on its surface that the compositor put on the screen.
pruefe_nativ() {
    local log="$arbeit/$1.log" flaeche=
    for _ in $(seq 150); do
        flaeche=$(sed -n 's/.*get_xdg_surface(new id xdg_surface@[0-9]*, wl_surface@\([0-9]*\)).*/\1/p' "$log" | head -n1)
        [[ -n "$flaeche" ]] && grep -q "^\[[0-9. ]*\] wl_surface@$flaeche\.enter(wl_output@" "$log" && break
        sleep 0.1
    done
    [[ -n "$flaeche" ]] || fehler "$1: no xdg toplevel in the protocol"
    grep -q -- "-> wl_surface@$flaeche\.attach(wl_buffer@" "$log" || fehler "$1: no buffer attached"
    grep -q "^\[[0-9. ]*\] wl_surface@$flaeche\.enter(wl_output@" "$log" ||
        fehler "$1: the compositor did not show the window"
    # The last request of each kind counts.
    letzte() { grep -o -- "-> xdg_toplevel@[0-9]*\.$1(.*)" "$log" | tail -n1 | sed 's/^[^(]*//'; }
    [[ "$(letzte set_app_id)" == "(\"$id\")" ]] || fehler "$1: app_id $(letzte set_app_id)"
    [[ "$(letzte set_title)" == "(\"$kTitel "* ]] || fehler "$1: caption $(letzte set_title)"
    [[ "$(letzte set_min_size)" == "($kClientBreite, $kClientHoehe)" ]] ||
        fehler "$1: min size $(letzte set_min_size)"
    [[ "$(letzte set_max_size)" == "($kClientBreite, $kClientHoehe)" ]] ||
        fehler "$1: max size $(letzte set_max_size)"
}

if [[ $art == nativ ]]; then
    starte nativ
    pruefe_nativ nativ
    echo "wayland (native): all checks passed"
    exit 0
fi

# --- With XWayland the program is an X client --------------------------------------------------
starte xwayland
fenster=$(warte_auf "^$kTitel .") || fehler "no X window appeared"
sleep 0.5
grep -q 'xdg_toplevel' "$arbeit/xwayland.log" && fehler "the program also opened a Wayland window"

geo=$(xwininfo -id "$fenster")
[[ "$(awk '/^  Width:/ {print $2}' <<< "$geo")x$(awk '/^  Height:/ {print $2}' <<< "$geo")" == \
    "${kClientBreite}x$kClientHoehe" ]] || fehler "client size $(awk '/geometry/ {print $2}' <<< "$geo")"
hinweise=$(xprop -id "$fenster" WM_NORMAL_HINTS)
[[ "$hinweise" == *"program specified minimum size: $kClientBreite by $kClientHoehe"* &&
    "$hinweise" == *"program specified maximum size: $kClientBreite by $kClientHoehe"* ]] ||
    fehler "not of fixed size: $hinweise"
[[ "$(xprop -id "$fenster" _NET_WM_ICON_NAME)" == *"= \"$kTitel\"" ]] || fehler "icon name"
[[ "$(xprop -id "$fenster" WM_CLASS)" == *'"wendaro"'* ]] || fehler "WM_CLASS"
[[ "$(xprop -id "$fenster" _NET_WM_ICON)" == *"Icon (16 x 16)"* ]] || fehler "no 16 px icon"

# weston's X window manager draws the frame into the window it puts the client in, with a soft
# shadow around it: the frame starts at the first bright pixel from the left and from the top.
rahmen=$(xwininfo -id "$fenster" -tree | awk '/Parent window id:/ {print $4}')
rgeo=$(xwininfo -id "$rahmen")
rx=$(awk '/Absolute upper-left X:/ {print $4}' <<< "$rgeo")
ry=$(awk '/Absolute upper-left Y:/ {print $4}' <<< "$rgeo")
rb=$(awk '/^  Width:/ {print $2}' <<< "$rgeo")
rh=$(awk '/^  Height:/ {print $2}' <<< "$rgeo")
import -window "$rahmen" "$arbeit/rahmen.png"
hell() { convert "$arbeit/rahmen.png" -crop "$1" +repage -colorspace Gray -depth 8 txt:- |
    awk -F'[,:() ]+' -v feld="$2" 'NR > 1 && !da && $3 > 64 {print $feld; da = 1}'; }
links=$(hell "${rb}x1+0+$((rh / 2))" 1)
oben=$(hell "1x${rh}+$((rb / 2))+0" 2)
[[ -n "$links" && -n "$oben" ]] || fehler "no frame drawn"
[[ "$((rx + links)),$((ry + oben))" == "$kLinks,$kOben" ]] || fehler "frame at $((rx + links)),$((ry + oben))"
[[ -n "$bildschirmfotos" ]] && cp "$arbeit/rahmen.png" "$bildschirmfotos/xwayland.png"
kill "$prog"
wait "$prog" 2>/dev/null || true

# A platform the user chose stands, with the X server at hand.
starte wayland QT_QPA_PLATFORM=wayland
pruefe_nativ wayland
if xdotool search --onlyvisible --name "^$kTitel" > /dev/null 2>&1; then
    fehler "QT_QPA_PLATFORM=wayland still opened an X window"
fi

echo "wayland (XWayland): all checks passed"
