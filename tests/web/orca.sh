#!/usr/bin/env bash
# Orca reads the page in Chromium: Chromium headed on an X display of our own, Orca on a session
# bus of our own, started first, as tests/e2e/orca.sh does for the Qt program.
#   orca.sh SITE_FOLDER
set -euo pipefail

site=$(readlink -f "$1")

source "$(dirname "$0")/../e2e/x11.sh"
x11_starte || fehler "no X display with openbox"

orca_lauf "$(dirname "$0")/orca.py" "$site" "$arbeit/profil" || fehler "what Orca says of the page"
