"""Orca, Debian's screen reader, reads the window aloud: after each of ten verdicts it names the
new task once, whether the next answer is typed at once or only after Orca has said the task; and
"Neue Aufgabe" pressed with Space says the new task while the button keeps the focus. What Orca
says is read from its debug output; each task it names is checked against the correct heading of
the verdict that follows, whose text is the one fensterdaten prints.
   orca.py PROGRAM WORKING_FOLDER FENSTERDATEN   (on a private session bus, with DISPLAY set)"""

import re
import subprocess
import sys

import fensterdaten
from orca_gemeinsam import Orca, endkurs, xdotool

programm, lauf = sys.argv[1], sys.argv[2]
fakten = fensterdaten.lies(sys.argv[3])

AUFGABE = re.compile(r"Aktueller Kurs (\d{3}), Veränderung (\d+) ° (rechts|links)")
# The verdict's first line, right or wrong with the correct heading, and the start of the second.
RICHTIG, ZEIT = fakten["kUrteilRichtig"].split("\r\n")
FALSCH = fakten["kUrteilFalsch"].split("\r\n")[0]
URTEIL = re.compile("(" + fensterdaten.muster(RICHTIG) + "|" +
                    fensterdaten.muster(FALSCH, Kurs=r"(\d+)") + r")\s*" +
                    fensterdaten.muster(ZEIT.split("{Zeit}")[0]))


def pruefe_urteil(aufgabe, antwort, ab):
    """Submits, waits for the verdict and checks it against the task Orca named."""
    xdotool("key", "Return")
    i, m = orca.warte(URTEIL, "the verdict", ab)
    richtig = endkurs(*aufgabe.groups())
    erwartet = RICHTIG if int(antwort) == richtig else FALSCH.replace("{Kurs}", str(richtig))
    if m.group(1) != erwartet:
        orca.fehler(f"Orca named the task {aufgabe.group(0)!r}, the verdict was {m.group(1)!r}")
    orca.warte(r"^OK push button", "the verdict box's button", i)


orca = Orca()
prozess = None
try:
    orca.warte(r"Screen reader on", "that it runs")
    prozess = subprocess.Popen([programm], cwd=lauf)
    i, aufgabe = orca.warte(AUFGABE, "the first task")
    fenster = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Wendaro ."],
                             capture_output=True, text=True, check=True).stdout.split()[0]
    xdotool("windowactivate", "--sync", fenster)
    antwort = "5"
    xdotool("type", "--delay", "50", antwort)

    # --- Ten verdicts: every other answer typed as soon as Orca has said the window -----------
    for runde in range(10):
        pruefe_urteil(aufgabe, antwort, len(orca.gesagt))
        marke = len(orca.gesagt)
        xdotool("key", "Return")  # closes the box
        antwort = ""
        if runde % 2 == 0:
            orca.warte(r"Wendaro – Kurstraining.* frame", "the window", marke)
            xdotool("type", "5")
            antwort = "5"
        i, aufgabe = orca.warte(AUFGABE, f"the new task after verdict {runde + 1}", marke)
        xdotool("type", "--delay", "50", "5")
        antwort += "5"
        orca.lies(1)
        genannt = [s for s in orca.gesagt[marke:] if AUFGABE.search(s)]
        if len(genannt) != 1:
            orca.fehler(f"after verdict {runde + 1} Orca named {len(genannt)} tasks: {genannt!r}")

    # --- "Neue Aufgabe" with Space: the button keeps the focus, the task is said -------------
    xdotool("key", "Tab", "Tab")
    orca.warte(r"^Neue Aufgabe push button", "the focused button", len(orca.gesagt))
    marke = len(orca.gesagt)
    xdotool("key", "space")
    i, neu = orca.warte(AUFGABE, "the task after Neue Aufgabe", marke)
    orca.lies(1)
    if len([s for s in orca.gesagt[marke:] if AUFGABE.search(s)]) != 1:
        orca.fehler("Orca named the task after Neue Aufgabe more than once")
    if neu.group(0) == aufgabe.group(0):
        orca.fehler(f"Neue Aufgabe: Orca named the old task {neu.group(0)!r}")
    # Back in the field, which kept its answer: the field names the same task, the verdict fits.
    xdotool("key", "Tab", "Tab")
    i, im_feld = orca.warte(AUFGABE, "the field with the task", len(orca.gesagt))
    if im_feld.group(0) != neu.group(0):
        orca.fehler(f"the field says {im_feld.group(0)!r}, Orca announced {neu.group(0)!r}")
    pruefe_urteil(neu, antwort, len(orca.gesagt))
    print(f"orca: {len(orca.gesagt)} utterances, every task named once")
finally:
    if prozess:
        prozess.terminate()
        prozess.wait()
    orca.ende()
