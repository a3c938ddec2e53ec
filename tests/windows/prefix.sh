# shellcheck shell=bash
# Sourced after tests/e2e/x11.sh by the Wine tests (wine.sh) and script/bench-windows: Wine quiet
# and without menu entries, Mono or Gecko; making the prefix WINEPREFIX names; a cleanup that ends
# the prefix's wineserver before the X server and the rest.

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

wine_aufraeumen() {
    # The wineserver and every process of the prefix end first; then the X server and the rest.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    aufraeumen
}
trap wine_aufraeumen EXIT

# wine_prefix_mache LOG: makes the prefix without a display (wineboot's output into LOG), waits
# until its wineserver is gone (a program started before that never reaches the X server), and
# copies Wine's fonts where Wine 8.0 looks for them, so that "MS Sans Serif" is Wine's own face.
wine_prefix_mache() {
    DISPLAY='' wineboot -u > "$1" 2>&1 || fehler "wineboot failed"
    wineserver -w
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    [[ -d "$fonts" ]] || fehler "prefix has no Fonts folder"
    cp /usr/share/wine/fonts/* "$fonts/"
}
