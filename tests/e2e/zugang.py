"""The window as a screen reader reads it through AT-SPI: the controls with their roles and names,
and after a verdict a notification that names the new task, which the answer field names again in
its description once it has lost the focus.
Every control's name and description are those the window's description gives for the task on
show, as the program zugangstexte prints them; the verdict is the one fensterdaten prints.
   zugang.py PROGRAM WORKING_FOLDER ZUGANGSTEXTE FENSTERDATEN
   (on a private session bus, with DISPLAY set)"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

import fensterdaten

programm, lauf, zugangstexte = sys.argv[1], sys.argv[2], sys.argv[3]
fakten = fensterdaten.lies(sys.argv[4])
# A verdict as the box reads it: its lines split at LF alone, any heading and time.
URTEILE = [fensterdaten.muster(fakten[v].replace("\r\n", "\n"), Kurs=r"\d+", Zeit=r".+")
           for v in ("kUrteilRichtig", "kUrteilFalsch")]

# The frame's children in order: role, name (a pattern), shown.
STEUERELEMENTE = [
    ("label", "Aktueller Kurs", True),
    ("label", r"Aktueller Kurs \d{3}", True),
    ("label", "Veränderung", False),
    ("label", r"Veränderung \d+ ° (rechts|links)", False),
    ("label", "Endkurs", True),
    ("image", "Bild der Kursänderung", True),
    ("text", "Endkurs", True),
    ("push button", "OK", True),
    ("push button", "Neue Aufgabe", True),
    ("check box", "Veränderung auch in Textform anzeigen", True),
]


def fehler(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


def pumpe(sekunden):
    """Lets AT-SPI's events arrive for a while."""
    ende = time.monotonic() + sekunden
    kontext = GLib.MainContext.default()
    while time.monotonic() < ende:
        while kontext.iteration(False):
            pass
        time.sleep(0.05)


def warte(bedingung, was, sekunden=20):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        ergebnis = bedingung()
        if ergebnis:
            return ergebnis
        pumpe(0.1)
    fehler(was)


def kinder(objekt):
    return [k for k in objekt if k is not None]


def hat(objekt, zustand):
    return objekt.getState().contains(zustand)


def aufgabe(rahmen):
    """The task the labels and the picture show, as the field should name it."""
    k = kinder(rahmen)
    kurs = re.fullmatch(r"Aktueller Kurs (\d{3})", k[1].name).group(1)
    return f"Aktueller Kurs {kurs}, Veränderung {k[5].description}"


def texte_pruefen(rahmen, wann):
    """Each control's name and description against the layout's, for the task on show (Qt's labels
    offer no text interface: the heading is read from the heading label's name, the turn from the
    picture's description, both of which the checks above tie to the task)."""
    k = kinder(rahmen)
    kurs = re.fullmatch(r"Aktueller Kurs (\d{3})", k[1].name).group(1)
    soll = subprocess.run([zugangstexte, kurs, k[5].description], capture_output=True,
                          text=True, check=True).stdout.splitlines()
    ist = [f"{name}\t{s.name}\t{s.description}"
           for name, s in zip((z.split("\t")[0] for z in soll), k)]
    if ist != soll:
        fehler(f"{wann}: screen-reader texts differ:\n" +
               "\n".join(f"{i!r} != {s!r}" for i, s in zip(ist, soll) if i != s))


def xdotool(*argumente):
    subprocess.run(["xdotool", *argumente], check=True)


# A screen reader announces itself on the accessibility bus; toolkits then expose their widgets.
Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
    "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
    GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
    None, Gio.DBusCallFlags.NONE, -1, None)

meldungen = []  # the names of the notifications shown


def gezeigt(ereignis):
    try:
        if ereignis.detail1 and ereignis.source.getRoleName() == "notification":
            meldungen.append(ereignis.source.name)
    except GLib.Error:
        pass  # a control of a box that has closed meanwhile


pyatspi.Registry.registerEventListener(gezeigt, "object:state-changed:showing")

prozess = subprocess.Popen([programm], cwd=lauf)
try:
    def anwendung():
        for a in kinder(pyatspi.Registry.getDesktop(0)):
            if a.name == "wendaro" and a.childCount > 0:
                return a
        return None

    app = warte(anwendung, "the program did not appear on the accessibility bus")
    rahmen = kinder(app)[0]
    if rahmen.getRoleName() != "frame" or not rahmen.name.startswith("Wendaro "):
        fehler(f"main window: {rahmen.getRoleName()} {rahmen.name!r}")

    # --- The controls: roles, names, shown or hidden -------------------------------------------
    gelesen = [(k.getRoleName(), k.name, hat(k, pyatspi.STATE_SHOWING)) for k in kinder(rahmen)]
    passt = len(gelesen) == len(STEUERELEMENTE) and all(
        rolle == r and re.fullmatch(muster, name) and gezeigt == g
        for (rolle, muster, gezeigt), (r, name, g) in zip(STEUERELEMENTE, gelesen))
    if not passt:
        fehler("controls differ:\n" + "\n".join(map(str, gelesen)))
    feld = kinder(rahmen)[6]

    # --- The first task, in the focused field ---------------------------------------------------
    warte(lambda: hat(feld, pyatspi.STATE_FOCUSED), "the answer field has no focus")
    if feld.description != aufgabe(rahmen):
        fehler(f"first task: field says {feld.description!r}, window shows {aufgabe(rahmen)!r}")
    texte_pruefen(rahmen, "first task")

    # --- A verdict: the box reads its two lines without CR; then the new task -------------------
    fenster = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Wendaro ."],
                             capture_output=True, text=True, check=True).stdout.split()[0]
    xdotool("windowactivate", "--sync", fenster)
    xdotool("type", "--delay", "50", "5")
    xdotool("key", "Return")

    def box():
        return next((k for k in kinder(app) if k.getRoleName() == "alert"), None)

    urteil = warte(box, "no verdict box")
    texte = [k.name for k in kinder(urteil) if k.name]
    if not any(re.fullmatch(u, t, re.S) for u in URTEILE for t in texte):
        fehler(f"verdict box reads {texte!r}")
    if any("\r" in t for t in texte):
        fehler(f"verdict box reads a carriage return: {texte!r}")

    def fokus_in(objekt):
        return hat(objekt, pyatspi.STATE_FOCUSED) or any(fokus_in(k) for k in kinder(objekt))

    warte(lambda: fokus_in(urteil), "the verdict box has no focus")
    meldungen.clear()
    xdotool("key", "Return")
    warte(lambda: box() is None, "the verdict box did not close")
    warte(lambda: hat(feld, pyatspi.STATE_FOCUSED), "the focus did not return to the field")
    warte(lambda: meldungen, "no notification of the new task")
    pumpe(0.5)
    if meldungen != [aufgabe(rahmen)]:
        fehler(f"new task: notified {meldungen!r}, window shows {aufgabe(rahmen)!r}")
    # The field, which kept its description to itself meanwhile, names the task once left.
    xdotool("key", "Tab")
    warte(lambda: not hat(feld, pyatspi.STATE_FOCUSED), "the focus did not leave the field")
    warte(lambda: feld.description == aufgabe(rahmen),
          f"new task: field says {feld.description!r}, window shows {aufgabe(rahmen)!r}")
    texte_pruefen(rahmen, "new task")
    print(f"accessibility: all checks passed ({feld.description})")
finally:
    prozess.terminate()
    prozess.wait()
