#!/usr/bin/env bash
# Orca itself on a session bus of our own under our own X display: what it says of each task.
#   orca.sh PROGRAM IMG_FOLDER FENSTERDATEN
set -euo pipefail

programm=$(readlink -f "$1")
bilder=$(readlink -f "$2")
fensterdaten=$(readlink -f "$3")

source "$(dirname "$0")/x11.sh"
x11_starte || fehler "no X display with openbox"
lauf_mit_bildern lauf

orca_lauf "$(dirname "$0")/orca.py" "$programm" "$arbeit/lauf" "$fensterdaten" ||
    fehler "what Orca says"
