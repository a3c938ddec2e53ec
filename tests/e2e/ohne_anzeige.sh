#!/usr/bin/env bash
# Started where no display answers, the program says so in one German line and ends with exit
# status 1, not by a signal; a platform the user chose still goes to Qt unchecked.
#   ohne_anzeige.sh PROGRAM
set -euo pipefail

programm=$(readlink -f "$1")
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler() {
    echo "FAIL: $*" >&2
    exit 1
}
# An empty runtime folder: no Wayland display there, "wayland-0" included.
mkdir -m 700 "$arbeit/run"
# An X display number that nobody serves, neither as a file nor in the abstract namespace.
frei=97
while [[ -e /tmp/.X11-unix/X$frei ]] || grep -q "@/tmp/.X11-unix/X$frei\$" /proc/net/unix; do
    frei=$((frei + 1))
done
# Should Qt abort after all, it leaves no core file behind.
ulimit -c 0

# German quotation marks, as the program prints them.
# shellcheck disable=SC1111
# name | variables removed | variables set | arguments | the line on standard error (a pattern)
faelle=(
    "DISPLAY unset|DISPLAY WAYLAND_DISPLAY|||^Wendaro: Keine Verbindung zur Anzeige „wayland-0“ \(Wayland\) möglich, und DISPLAY ist nicht gesetzt\.\$"
    "unreachable DISPLAY|WAYLAND_DISPLAY|DISPLAY=:$frei||^Wendaro: Keine Verbindung zur Anzeige „:$frei“ \(X11\) möglich\.\$"
    "unreachable WAYLAND_DISPLAY|DISPLAY|WAYLAND_DISPLAY=wendaro-nirgends||^Wendaro: Keine Verbindung zur Anzeige „wendaro-nirgends“ \(Wayland\) möglich, und DISPLAY ist nicht gesetzt\.\$"
    "unreachable X and Wayland|WAYLAND_DISPLAY|DISPLAY=:$frei WAYLAND_DISPLAY=wendaro-nirgends||^Wendaro: Keine Verbindung zur Anzeige „:$frei“ \(X11\) oder „wendaro-nirgends“ \(Wayland\) möglich\.\$"
    "-platform xcb chosen|WAYLAND_DISPLAY|DISPLAY=:$frei|-platform xcb|"
)
for fall in "${faelle[@]}"; do
    IFS='|' read -r name weg gesetzt argumente muster <<< "$fall"
    entfernen=(-u QT_QPA_PLATFORM)
    for variable in $weg; do entfernen+=(-u "$variable"); done
    status=0
    # shellcheck disable=SC2086 # the lists split on purpose
    (cd "$arbeit" && exec env "${entfernen[@]}" XDG_RUNTIME_DIR="$arbeit/run" $gesetzt \
        "$programm" $argumente) > "$arbeit/aus" 2> "$arbeit/fehler" || status=$?
    if [[ -z "$muster" ]]; then
        # Qt's own failure, whatever it is; the program said nothing of its own.
        ((status != 0)) || fehler "$name: exit status 0 without a display"
        if grep -q "^Wendaro:" "$arbeit/fehler"; then fehler "$name: the program checked"; fi
        echo "$name: Qt's own failure, exit status $status"
        continue
    fi
    ((status == 1)) || fehler "$name: exit status $status: $(cat "$arbeit/fehler")"
    [[ $(wc -l < "$arbeit/fehler") == 1 ]] || fehler "$name: said: $(cat "$arbeit/fehler")"
    grep -qE "$muster" "$arbeit/fehler" || fehler "$name: said: $(cat "$arbeit/fehler")"
    [[ ! -s "$arbeit/aus" ]] || fehler "$name: printed to standard output: $(cat "$arbeit/aus")"
    echo "$name: $(cat "$arbeit/fehler")"
done
echo "no display: all checks passed"
