#!/usr/bin/env bash
# The accessibility tree through AT-SPI, on a session bus of our own under our own X display.
#   zugang.sh PROGRAM IMG_FOLDER ZUGANGSTEXTE FENSTERDATEN
set -euo pipefail

programm=$(readlink -f "$1")
bilder=$(readlink -f "$2")
zugangstexte=$(readlink -f "$3")
fensterdaten=$(readlink -f "$4")

source "$(dirname "$0")/x11.sh"
x11_starte || fehler "no X display with openbox"
lauf_mit_bildern lauf

# Debian's Python, where python3-pyatspi lives, whatever python3 comes first in PATH.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/zugang.py" "$programm" "$arbeit/lauf" \
    "$zugangstexte" "$fensterdaten" 2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon' >&2) ||
    fehler "accessibility checks"
