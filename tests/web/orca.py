"""Orca, Debian's screen reader, reads the page in Chromium: it names the task at start; it says
each of six verdicts once; after each it names the new task before the next answer is submitted,
whether that answer is begun at once or only after Orca has said the task. What Orca says is read
from its debug output; each task it names is checked against the verdict that follows.
   orca.py SITE_FOLDER PROFILE_FOLDER   (on a private session bus, with DISPLAY set)"""

import functools
import http.server
import json
import os
import re
import subprocess
import sys
import threading

# Orca and what goes with it, as the Qt program's Orca test has them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from orca_gemeinsam import Orca, endkurs, xdotool  # noqa: E402

site, profil = sys.argv[1], sys.argv[2]

AUFGABE = re.compile(r"Aktueller Kurs (\d{3}), Veränderung (\d+) ° (rechts|links)")
URTEIL = re.compile(r"(Richtig!|Falsch! Richtig ist (\d+)!)\s*Benötigte Zeit")


class Seite(http.server.SimpleHTTPRequestHandler):
    """The site as a static server sends it, quietly."""

    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript", ".wasm": "application/wasm", ".woff2": "font/woff2",
        ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
    }

    def log_message(self, *argumente):
        pass


def urteile_gesagt(ab):
    return [s for s in orca.gesagt[ab:] if re.search(r"Richtig!|Falsch!", s)]


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Seite, directory=site))
threading.Thread(target=server.serve_forever, daemon=True).start()
# A profile of its own that neither offers to translate the German page nor opens anything else.
os.makedirs(os.path.join(profil, "Default"), exist_ok=True)
with open(os.path.join(profil, "Default", "Preferences"), "w") as f:
    json.dump({"translate": {"enabled": False}, "intl": {"accept_languages": "de-DE,de"}}, f)

orca = Orca()
chromium = None
try:
    orca.warte(r"Screen reader on", "that it runs")
    chromium = subprocess.Popen(
        ["chromium", "--no-sandbox", "--disable-gpu", "--no-first-run", "--no-default-browser-check",
         "--force-renderer-accessibility", f"--user-data-dir={profil}", "--password-store=basic",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--disable-features=Translate", "--window-size=900,700",
         f"--app=http://127.0.0.1:{server.server_address[1]}/"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The window opens with the keyboard focus, in the answer field, which names the task; Orca
    # goes to focus mode as it finds the focus there, before or after it says the task. (Moving
    # the focus there again would leave Orca in browse mode, where digits jump to headings.)
    i, aufgabe = orca.warte(AUFGABE, "the first task")
    orca.warte(r"^Focus mode", "that it is in focus mode")

    # --- Six verdicts, right and wrong; every other answer begun before Orca said its task ---
    haeufigkeit = []
    antwort = ""
    for runde in range(6):
        richtig = endkurs(*aufgabe.groups())
        if antwort == "":
            # Typed once Orca has said the task: right every other time.
            antwort = str(richtig) if runde % 2 == 1 else str(richtig % 360 + 1)
            xdotool("type", "--delay", "50", antwort)
        marke = len(orca.gesagt)
        xdotool("key", "Return")
        i, m = orca.warte(URTEIL, f"verdict {runde + 1}", marke)
        erwartet = "Richtig!" if int(antwort) == richtig else f"Falsch! Richtig ist {richtig}!"
        if m.group(1) != erwartet:
            orca.fehler(f"Orca named the task {aufgabe.group(0)!r} and the answer {antwort}; "
                        f"the verdict was {m.group(1)!r}")
        orca.lies(1.5)
        haeufigkeit.append(len(urteile_gesagt(marke)))

        marke = len(orca.gesagt)
        xdotool("key", "Return")  # closes the box
        antwort = ""
        if runde % 2 == 1:
            # A quick typist: the next answer begun as the box closes.
            xdotool("type", "1")
            antwort = "1"
        i, aufgabe = orca.warte(AUFGABE, f"the new task after verdict {runde + 1}", marke)
        orca.lies(1)
        genannt = [s for s in orca.gesagt[marke:] if AUFGABE.search(s)]
        if len(genannt) != 1:
            orca.fehler(f"after verdict {runde + 1} Orca named {len(genannt)} tasks: "
                        f"{genannt!r}")
    if haeufigkeit != [1] * len(haeufigkeit):
        orca.fehler(f"Orca said the verdicts {', '.join(map(str, haeufigkeit))} times, "
                    "not once each")
    print("orca: the task at start, each verdict once, each new task named once before the next answer")
finally:
    if chromium:
        chromium.terminate()
        chromium.wait()
    orca.ende()
    server.shutdown()
