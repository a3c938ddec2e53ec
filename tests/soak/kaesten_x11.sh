#!/usr/bin/env bash
# The real program under Xvfb and openbox, answered with real key events: verdict boxes and
# error boxes by the thousand, resident memory read from outside. Fails when a box does not
# come or go or shows elsewhere than the first, the program ends or does not end cleanly on
# Alt+F4, or memory grows by 1 MiB or more over what it was after the first 100 tasks.
#   kaesten_x11.sh PROGRAM IMG_FOLDER [TASKS [ERROR_TASKS [driver options]]]
# (default 10,000 tasks and 1,000 error tasks; see kaesten_treiber.py)
set -euo pipefail

programm=$(readlink -f "$1")
bilder=$(readlink -f "$2")
aufgaben=${3:-10000}
fehleraufgaben=${4:-1000}
shift $(($# < 4 ? $# : 4))
hier=$(dirname "$(readlink -f "$0")")

# shellcheck source=../e2e/x11.sh
source "$hier/../e2e/x11.sh"
x11_starte || fehler "no X display with openbox"

# img is a link the driver turns to a folder that does not exist, or to pictures of 0 bytes.
lauf="$arbeit/lauf"
mkdir -p "$lauf/leer"
cp -r "$bilder" "$lauf/bilder"
for datei in "$lauf"/bilder/*.jpg; do : > "$lauf/leer/$(basename "$datei")"; done
ln -s bilder "$lauf/img"

(cd "$lauf" && exec "$programm") > "$arbeit/programm.log" 2>&1 &
prog=$!
pids+=("$prog")

status=0
"$hier/kaesten_treiber.py" "$prog" "$lauf" "$aufgaben" "$fehleraufgaben" "$@" || status=$?
((status == 0)) || fehler "the driver failed (exit code $status)"
fenster=$(warte_auf '^Wendaro .') || fehler "main window gone"
beende_mit_alt_f4 "$prog" "$fenster"
