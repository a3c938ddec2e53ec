"""Orca, Debian's screen reader, reads the page in Chromium: it names the task at start; it says
each of six verdicts once; after each it names the new task before the next answer is submitted,
whether that answer is begun at once or only after Orca has said the task. What Orca says is read
from its debug output; each task it names is checked against the verdict that follows.
   orca.py SITE_FOLDER PROFILE_FOLDER   (on a private session bus, with DISPLAY set)"""

import functools
import http.server
import json
import os
import pty
import re
import select
import subprocess
import sys
import threading
import time

site, profil = sys.argv[1], sys.argv[2]

AUFGABE = re.compile(r"Aktueller Kurs (\d{3}), Veränderung (\d+) ° (rechts|links)")
URTEIL = re.compile(r"(Richtig!|Falsch! Richtig ist (\d+)!)\s*Benötigte Zeit")


def fehler(text):
    print("FAIL: " + text, file=sys.stderr)
    print("Orca said:\n  " + "\n  ".join(orca.gesagt), file=sys.stderr)
    sys.exit(1)


class Orca:
    """Orca with its debug output on a terminal of ours, where Python writes it line by line; a
    file would hold the last lines back until more came."""

    def __init__(self):
        self.leser, schreiber = pty.openpty()
        self.prozess = subprocess.Popen(
            ["orca", "--debug-file", "/dev/stdout"], stdin=subprocess.DEVNULL,
            stdout=schreiber, stderr=subprocess.DEVNULL)
        os.close(schreiber)
        self.rest = ""
        self.gesagt = []  # every utterance so far

    def lies(self, sekunden):
        ende = time.monotonic() + sekunden
        while (zeit := ende - time.monotonic()) > 0:
            bereit, _, _ = select.select([self.leser], [], [], zeit)
            if not bereit:
                break
            try:
                daten = os.read(self.leser, 65536)
            except OSError:
                break
            self.rest += daten.decode("utf-8", "replace").replace("\r", "")
            # An utterance ends where Orca prints the voice after the closing quote.
            while m := re.search(r"SPEECH OUTPUT: '(.*?)' ?\{", self.rest, re.S):
                self.gesagt.append(m.group(1))
                self.rest = self.rest[m.end():]

    def warte(self, muster, was, ab=0, sekunden=60):
        """The index of the first utterance from `ab` on that matches, and its match."""
        ende = time.monotonic() + sekunden
        while True:
            for i in range(ab, len(self.gesagt)):
                if m := re.search(muster, self.gesagt[i]):
                    return i, m
            if time.monotonic() > ende:
                fehler(f"Orca did not say {was}")
            self.lies(0.1)

    def ende(self):
        self.prozess.terminate()
        try:
            self.prozess.wait(10)
        except subprocess.TimeoutExpired:
            self.prozess.kill()


class Seite(http.server.SimpleHTTPRequestHandler):
    """The site as a static server sends it, quietly."""

    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript", ".wasm": "application/wasm", ".woff2": "font/woff2",
        ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
    }

    def log_message(self, *argumente):
        pass


def xdotool(*argumente):
    subprocess.run(["xdotool", *argumente], check=True)


def endkurs(kurs, grad, richtung):
    ziel = (int(kurs) + (int(grad) if richtung == "rechts" else -int(grad))) % 360
    return ziel or 360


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
    # The window opens with the keyboard focus, in the answer field, which names the task. (Moving
    # the focus there again would leave Orca in browse mode, where digits jump to headings.)
    i, aufgabe = orca.warte(AUFGABE, "the first task")
    orca.warte(r"^Focus mode", "that it is in focus mode", i)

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
            fehler(f"Orca named the task {aufgabe.group(0)!r} and the answer {antwort}; "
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
            fehler(f"after verdict {runde + 1} Orca named {len(genannt)} tasks: {genannt!r}")
    if haeufigkeit != [1] * len(haeufigkeit):
        fehler(f"Orca said the verdicts {', '.join(map(str, haeufigkeit))} times, not once each")
    print("orca: the task at start, each verdict once, each new task named once before the next answer")
finally:
    if chromium:
        chromium.terminate()
        chromium.wait()
    orca.ende()
    server.shutdown()
