# shellcheck shell=bash
# Sourced by the end-to-end tests: a scratch folder whose processes end with the test, a display
# of our own under a window manager, waiting for windows, closing boxes and the program, and Orca.

arbeit=$(mktemp -d)
pids=()
aufraeumen() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# Fails the test with what the windows and the logs say.
fehler() {
    echo "FAIL: $*" >&2
    xwininfo -root -tree 2>&1 | grep -i wendaro >&2 || true
    for log in "$arbeit"/*.log; do
        [[ -e "$log" ]] || continue
        echo "--- $(basename "$log")" >&2
        tail -n 20 "$log" >&2
    done
    exit 1
}

# fensterdaten_lies PRINTER: the window's facts as the printer (tests/support/Fensterdaten.cpp)
# gives them from form/: kClientBreite, kLinks, kOrt[GoButton], kText[Label1], kUrteilFalsch, ...
fensterdaten_lies() {
    local fakten
    fakten=$("$1") || fehler "no window facts from $1"
    eval "$fakten"
}

# x11_starte [WINDOW_MANAGER [COMMAND...]]: starts Xvfb on a free display and a window manager on
# it (openbox unless named), both run by COMMAND when given (the benchmarks' scheduling class);
# exports DISPLAY.
x11_starte() {
    local fenstermanager=${1:-openbox}
    local vorrang=("${@:2}")
    exec 5> "$arbeit/display"
    # Without -noreset the server resets whenever its last client leaves, and a client that
    # connects meanwhile (openbox, while xprop polls below) is turned away.
    "${vorrang[@]}" Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        > "$arbeit/xvfb.log" 2>&1 &
    pids+=($!)
    exec 5>&-
    for _ in $(seq 100); do [[ -s "$arbeit/display" ]] && break; sleep 0.1; done
    [[ -s "$arbeit/display" ]] || return 1
    export DISPLAY=":$(head -n1 "$arbeit/display")"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    export XDG_RUNTIME_DIR="$arbeit/run" && mkdir -m 700 -p "$XDG_RUNTIME_DIR"

    "${vorrang[@]}" "$fenstermanager" > "$arbeit/$fenstermanager.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do x11_fenstermanager_da && break; sleep 0.1; done
    # A window manager announces itself a moment before it takes map requests (openbox even
    # withdraws the announcement once meanwhile); a window mapped in between stays unmapped.
    sleep 1
    for _ in $(seq 50); do x11_fenstermanager_da && return 0; sleep 0.1; done
    return 1
}

x11_fenstermanager_da() {
    [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *window* ]]
}

# Waits for a visible window whose name matches the pattern; prints its id.
warte_auf() {
    local muster=$1 id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "$muster" 2>/dev/null | head -n1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Waits until the window is no longer viewable.
warte_weg() {
    local id=$1
    for _ in $(seq 100); do
        xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable" || return 0
        sleep 0.1
    done
    return 1
}

# Closes a box with Enter as a user would: the box gets the focus and the key comes from the
# keyboard. A key sent to the box's window itself would be a synthetic event, and its release
# fails when the box is gone after the press; a fallback then pressed Enter in the main window.
schliesse_mit_enter() {
    local box=$1
    for _ in $(seq 20); do
        xdotool windowactivate --sync "$box" 2>/dev/null || true
        [[ "$(xdotool getactivewindow 2>/dev/null)" == "$box" ]] && break
        sleep 0.1
    done
    [[ "$(xdotool getactivewindow 2>/dev/null)" == "$box" ]] || return 1
    xdotool key Return
    warte_weg "$box"
}

# Closes the main window as a user would (Alt+F4) and checks that the program ends with exit
# code 0.
beende_mit_alt_f4() {
    local prog=$1 fenster=$2
    xdotool windowactivate --sync "$fenster" 2>/dev/null || true
    xdotool key --clearmodifiers alt+F4
    for _ in $(seq 100); do kill -0 "$prog" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$prog" 2>/dev/null; then fehler "program did not end on Alt+F4"; fi
    local status=0
    wait "$prog" || status=$?
    [[ $status == 0 ]] || fehler "exit code $status"
}

# lauf_mit_bildern NAME: the scratch folder NAME with a copy of the pictures in $bilder, for the
# program to run in.
lauf_mit_bildern() {
    mkdir -p "$arbeit/$1"
    cp -r "$bilder" "$arbeit/$1/img"
}

# Starts the program in the scratch folder NAME with a copy of the pictures in $bilder, waits for
# its window and activates it; sets prog and fenster. Its output goes to NAME.log.
programm_starte() {
    local name=$1
    lauf_mit_bildern "$name"
    (cd "$arbeit/$name" && exec "$programm") > "$arbeit/$name.log" 2>&1 &
    prog=$!
    pids+=("$prog")
    fenster=$(warte_auf '^Wendaro .') || fehler "main window did not appear"
    sleep 0.5
    xdotool windowactivate --sync "$fenster" 2>/dev/null || true
}

# Starts the bell counter given and waits until it listens; glocken prints the bells so far.
glocke_starte() {
    "$1" > "$arbeit/glocke.txt" 2> "$arbeit/glocke.log" &
    pids+=($!)
    for _ in $(seq 50); do grep -q bereit "$arbeit/glocke.txt" 2>/dev/null && break; sleep 0.1; done
    grep -q bereit "$arbeit/glocke.txt" || fehler "bell counter did not start"
}
glocken() { grep -c '^bell$' "$arbeit/glocke.txt" || true; }

# A screenshot of the whole display as NAME.png in $bildschirmfotos, when a folder was given.
# Silent: ImageMagick's import rings the X bell otherwise, which the key tests count.
foto() {
    [[ -n "${bildschirmfotos:-}" ]] && import -silent -window root "$bildschirmfotos/$1.png" || true
}

# orca_lauf SCRIPT ARGUMENT...: the Python script given, which starts Orca, on a session bus of
# its own. Orca and the speech dispatcher it starts keep their settings in a home of their own.
# Speech goes nowhere: ALSA's null device; Orca logs every utterance all the same.
orca_lauf() {
    export HOME="$arbeit/home" XDG_CONFIG_HOME="$arbeit/home/.config"
    export XDG_DATA_HOME="$arbeit/home/.local/share" XDG_CACHE_HOME="$arbeit/home/.cache"
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" || return 1
    printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' \
        > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" || return 1
    # The dispatcher Orca starts outlives its clients for a few seconds; it ends with the test.
    trap 'kill "$(cat "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid 2>/dev/null)" \
              2>/dev/null || true
          aufraeumen' EXIT
    # Debian's Python, where python3-pyatspi and Orca live, whatever python3 comes first in PATH.
    dbus-run-session -- /usr/bin/python3 "$@" \
        2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon' -e 'keyEventError' >&2)
}
