# shellcheck shell=bash disable=SC2154
# Sourced by the end-to-end tests: a display of our own under openbox, and waiting for windows.
# The sourcing script has set $arbeit, a scratch folder, and the array pids, whose processes it
# ends when it exits.

# Starts Xvfb on a free display and openbox on it; exports DISPLAY.
x11_starte() {
    exec 5> "$arbeit/display"
    # Without -noreset the server resets whenever its last client leaves, and a client that
    # connects meanwhile (openbox, while xprop polls below) is turned away.
    Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset > "$arbeit/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [[ -s "$arbeit/display" ]] && break; sleep 0.1; done
    [[ -s "$arbeit/display" ]] || return 1
    export DISPLAY=":$(head -n1 "$arbeit/display")"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    export XDG_RUNTIME_DIR="$arbeit/run" && mkdir -m 700 -p "$XDG_RUNTIME_DIR"

    openbox > "$arbeit/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do x11_fenstermanager_da && break; sleep 0.1; done
    # openbox announces itself a moment before it takes map requests, and withdraws the
    # announcement once meanwhile; a window mapped in between stays unmapped.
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
