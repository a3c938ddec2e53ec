#!/usr/bin/env bash
# Orca itself on a session bus of our own under our own X display: what it says of each task.
#   orca.sh PROGRAM IMG_FOLDER FENSTERDATEN
set -euo pipefail

programm=$(readlink -f "$1")
bilder=$(readlink -f "$2")
fensterdaten=$(readlink -f "$3")

source "$(dirname "$0")/x11.sh"
x11_starte || fehler "no X display with openbox"
mkdir -p "$arbeit/lauf"
cp -r "$bilder" "$arbeit/lauf/img"

# Orca and the speech dispatcher it starts keep their settings in a home of their own. Speech goes
# nowhere: ALSA's null device; Orca logs every utterance all the same.
export HOME="$arbeit/home" XDG_CONFIG_HOME="$arbeit/home/.config"
export XDG_DATA_HOME="$arbeit/home/.local/share" XDG_CACHE_HOME="$arbeit/home/.cache"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' \
    > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
# The dispatcher Orca starts outlives its clients for a few seconds; it ends with the test.
trap 'kill "$(cat "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid 2>/dev/null)" 2>/dev/null || true
      aufraeumen' EXIT

# Debian's Python, where python3-pyatspi and Orca live, whatever python3 comes first in PATH.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/orca.py" "$programm" "$arbeit/lauf" "$fensterdaten" \
    2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon' -e 'keyEventError' >&2) ||
    fehler "what Orca says"
