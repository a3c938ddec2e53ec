#!/usr/bin/env bash
# Orca reads the page in Chromium: Chromium headed on an X display of our own, Orca on a session
# bus of our own, started first, as tests/e2e/orca.sh does for the Qt program.
#   orca.sh SITE_FOLDER
set -euo pipefail

site=$(readlink -f "$1")

source "$(dirname "$0")/../e2e/x11.sh"
x11_starte || fehler "no X display with openbox"

# Orca and the speech dispatcher it starts keep their settings in a home of their own. Speech goes
# nowhere: ALSA's null device; Orca logs every utterance all the same.
export HOME="$arbeit/home" XDG_CONFIG_HOME="$arbeit/home/.config"
export XDG_DATA_HOME="$arbeit/home/.local/share" XDG_CACHE_HOME="$arbeit/home/.cache"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' \
    > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
trap 'kill "$(cat "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid 2>/dev/null)" 2>/dev/null || true
      aufraeumen' EXIT

# Debian's Python, where python3-pyatspi and Orca live, whatever python3 comes first in PATH.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/orca.py" "$site" "$arbeit/profil" \
    2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon' -e 'keyEventError' >&2) ||
    fehler "what Orca says of the page"
