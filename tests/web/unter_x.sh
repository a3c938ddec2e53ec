#!/usr/bin/env bash
# Runs a command on an X display of its own under openbox and on a session bus of its own (for
# WebKit's MiniBrowser, which has no headless mode and asks for the bus), and ends both with it.
#   unter_x.sh COMMAND [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/../e2e/x11.sh"
x11_starte || fehler "no X display with openbox"
status=0
# The bus's own chatter on the way is left out.
dbus-run-session -- "$@" 2> >(grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon' >&2) || status=$?
exit "$status"
