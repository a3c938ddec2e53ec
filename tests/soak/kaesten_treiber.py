#!/usr/bin/python3
"""Answers tasks in the running program with real key events (XTest) and reads its resident
memory from outside, as a user at the keyboard would see it grow.

Each task: "1" and Return in the answer field, the verdict box opens; a key closes it (Return,
Space and Esc in turn); focus must come back to the main window. Every error task is answered
while img/ points at a folder that does not exist (the next picture fails to load) or at
pictures of 0 bytes (the next picture fails at its first drawing); then an error box must
follow the verdict, and is closed in turn. img/ is a symbolic link that this driver switches.

    kaesten_treiber.py PID FOLDER TASKS ERROR_TASKS [--grenze-kib=N | --ohne-grenze] [--foto=DIR]

FOLDER holds the link img and the folders it points at: bilder/ and leer/. Prints the resident
memory every so often; exits 0 when every box came and went, each where the first box was, the
program still runs and its memory never grew by the bound (default 1024 KiB) or more over what
it was after the first 100 tasks. --foto saves the screen with the last verdict box and the last
error box in DIR.
"""

import os
import subprocess
import sys
import time

from Xlib import X, XK, display, error
from Xlib.ext import xtest

WARTEZEIT = 10.0  # seconds a box may take to come or go


class Abbruch(Exception):
    pass


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for zeile in status:
            if zeile.startswith("VmRSS:"):
                return int(zeile.split()[1])
    raise Abbruch("no VmRSS")


class Treiber:
    def __init__(self, pid, ordner, foto):
        self.pid = pid
        self.ordner = ordner
        self.foto = foto
        self.d = display.Display()
        self.wurzel = self.d.screen().root
        self.name_atom = self.d.intern_atom("_NET_WM_NAME")
        self.rahmen_atom = self.d.intern_atom("_NET_FRAME_EXTENTS")
        self.utf8 = self.d.intern_atom("UTF8_STRING")
        self.tasten = {}
        self.hauptfenster = None
        self.mitte = None  # where the first box was centred

    def taste(self, name):
        code = self.tasten.get(name)
        if code is None:
            code = self.d.keysym_to_keycode(XK.string_to_keysym(name))
            if not code:
                raise Abbruch(f"no key code for {name}")
            self.tasten[name] = code
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.sync()

    def lebt(self):
        try:
            with open(f"/proc/{self.pid}/stat") as stat:
                return stat.read().split(") ")[-1][0] != "Z"
        except OSError:
            return False

    def fokus(self):
        f = self.d.get_input_focus().focus
        return f if hasattr(f, "id") else None

    def sichtbar(self, fenster):
        try:
            return fenster.get_attributes().map_state == X.IsViewable
        except error.XError:
            return False

    def titel(self, fenster):
        try:
            wert = fenster.get_full_property(self.name_atom, self.utf8)
        except error.XError:
            return None
        return wert.value.decode("utf-8", "replace") if wert else None

    def warte(self, bedingung, was, wartezeit=WARTEZEIT):
        ende = time.monotonic() + wartezeit
        pause = 0.0002
        while True:
            ergebnis = bedingung()
            if ergebnis:
                return ergebnis
            if not self.lebt():
                raise Abbruch(f"the program ended while waiting for {was}")
            if time.monotonic() > ende:
                f = self.fokus()
                raise Abbruch(f"timed out waiting for {was} (focus: "
                              f"{self.titel(f) if f else None!r}, on screen: "
                              f"{self.sichtbar(f) if f else None}; boxes on screen: "
                              f"{[hex(b.id) for b in self.boxen_auf_dem_schirm()]})")
            time.sleep(pause)
            pause = min(pause * 2, 0.01)

    def hauptfenster_hat_fokus(self):
        f = self.fokus()
        return f is not None and f.id == self.hauptfenster.id

    def offene_box(self, bekannte):
        """The focused box, if one of ours is focused and on screen. The window manager holds
        the focus itself for a moment between windows."""
        f = self.fokus()
        if f is None or f.id == self.hauptfenster.id or not self.sichtbar(f):
            return None
        if f.id not in bekannte:
            if self.titel(f) != "Wendaro":
                return None
            bekannte.add(f.id)
        return f

    def boxen_auf_dem_schirm(self):
        """Our boxes on screen, found by walking the window tree (slow)."""
        gefunden = []

        def suche(fenster):
            for kind in fenster.query_tree().children:
                if self.sichtbar(kind):
                    if self.titel(kind) == "Wendaro":
                        gefunden.append(kind)
                    else:
                        suche(kind)

        suche(self.d.screen().root)
        return gefunden

    def finde_hauptfenster(self):
        def gefunden():
            f = self.fokus()
            if f is not None and self.sichtbar(f):
                t = self.titel(f)
                if t and t.startswith("Wendaro "):
                    return f
            return None

        # Start-up may be slow under a profiler.
        self.hauptfenster = self.warte(gefunden, "the main window to take the focus", 60)

    def rahmenmitte(self, fenster):
        """The centre of the window with its frame, in screen coordinates."""
        geo = fenster.get_geometry()
        ort = self.wurzel.translate_coords(fenster, 0, 0)
        rahmen = fenster.get_full_property(self.rahmen_atom, X.AnyPropertyType)
        links, rechts, oben, unten = rahmen.value if rahmen else (0, 0, 0, 0)
        return (ort.x - links + (geo.width + links + rechts) // 2,
                ort.y - oben + (geo.height + oben + unten) // 2)

    def pruefe_ort(self, art, box):
        """Every box, of either kind and however often shown, centred where the first was."""
        mitte = self.rahmenmitte(box)
        if self.mitte is None:
            self.mitte = mitte
            print(f"the first box is centred at {mitte[0]},{mitte[1]}")
        elif abs(mitte[0] - self.mitte[0]) > 2 or abs(mitte[1] - self.mitte[1]) > 2:
            raise Abbruch(f"the {art} box is centred at {mitte}, the first one at {self.mitte}")

    def schliesse_box(self, art, taste, bekannte, ort_pruefen=False):
        box = self.warte(lambda: self.offene_box(bekannte), f"the {art} box")
        if ort_pruefen:
            self.pruefe_ort(art, box)
        if self.foto:
            subprocess.run(["import", "-window", "root", os.path.join(self.foto, art + ".png")],
                           check=False)
        self.taste(taste)
        self.warte(lambda: not self.sichtbar(box), f"the {art} box to close on {taste}")

    def zeige_bilder(self, ziel):
        link = os.path.join(self.ordner, "img")
        neu = link + ".neu"
        os.symlink(ziel, neu)
        os.replace(neu, link)

    def lauf(self, aufgaben, fehleraufgaben, grenze_kib):
        self.finde_hauptfenster()
        schliessen = ["Return", "space", "Escape"]
        # Error tasks spread evenly over the run.
        alle = aufgaben + fehleraufgaben
        abstand = alle / fehleraufgaben if fehleraufgaben else alle + 1
        naechster_fehler = abstand - 1
        fehler_bisher = 0
        urteile = set()
        fehlerboxen = set()
        messpunkte = []
        bei_100 = None
        hoechstes = 0
        beginn = time.monotonic()
        foto = self.foto
        for i in range(1, alle + 1):
            fehlertask = fehler_bisher < fehleraufgaben and i - 1 >= naechster_fehler
            letzte = i == alle
            # Pictures of the boxes after all their showings.
            self.foto = foto if letzte or (fehlertask and fehler_bisher + 1 == fehleraufgaben) \
                else None
            self.warte(self.hauptfenster_hat_fokus, "the focus in the main window")
            self.taste("1")
            self.taste("Return")
            if fehlertask:
                # While the verdict is open, this task's picture has been loaded and the next
                # one has not: make the next one missing, or its file empty.
                self.warte(lambda: self.offene_box(urteile), "the verdict box")
                self.zeige_bilder("fehlt" if fehler_bisher % 2 == 0 else "leer")
            pruefen = i <= 3 or i % 100 == 0 or letzte
            self.schliesse_box("verdict", schliessen[i % 3], urteile, pruefen)
            if fehlertask:
                self.schliesse_box("error", schliessen[(i + 1) % 3], fehlerboxen,
                                   fehler_bisher < 3 or fehler_bisher % 10 == 0 or letzte)
                self.zeige_bilder("bilder")
                fehler_bisher += 1
                naechster_fehler += abstand
            if i == 100 or i % 500 == 0 or letzte:
                self.warte(self.hauptfenster_hat_fokus, "the focus in the main window")
                kib = resident_kib(self.pid)
                if i == 100:
                    bei_100 = kib
                if bei_100 is not None:
                    hoechstes = max(hoechstes, kib)
                messpunkte.append((i, fehler_bisher, kib, time.monotonic() - beginn))
                zuwachs = f"{kib - bei_100:+7d}" if bei_100 is not None else "       "
                print(f"{i:6d} tasks {fehler_bisher:5d} error boxes  VmRSS {kib:7d} KiB "
                      f"{zuwachs} KiB since task 100  {time.monotonic() - beginn:6.1f} s",
                      flush=True)
        self.warte(self.hauptfenster_hat_fokus, "the focus in the main window")
        dauer = time.monotonic() - beginn
        # Qt gives a box a new native window at each showing, so these count showings.
        print(f"{alle} tasks, {fehler_bisher} error boxes, {dauer:.0f} s; X windows of the "
              f"verdict boxes: {len(urteile)}, of the error boxes: {len(fehlerboxen)}")
        if bei_100 is None:
            return 0
        zuwachs = messpunkte[-1][2] - bei_100
        grenze = "none" if grenze_kib is None else f"{grenze_kib} KiB"
        print(f"growth after task 100: {zuwachs} KiB at the end, {hoechstes - bei_100} KiB "
              f"at most (bound {grenze})")
        if grenze_kib is not None and hoechstes - bei_100 >= grenze_kib:
            print("FAIL: memory grows with the tasks")
            return 1
        return 0


def main(argumente):
    grenze_kib = 1024
    foto = None
    rest = []
    for a in argumente:
        if a.startswith("--grenze-kib="):
            grenze_kib = int(a.split("=", 1)[1])
        elif a == "--ohne-grenze":
            grenze_kib = None
        elif a.startswith("--foto="):
            foto = a.split("=", 1)[1]
        else:
            rest.append(a)
    if len(rest) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    pid, ordner, aufgaben, fehleraufgaben = int(rest[0]), rest[1], int(rest[2]), int(rest[3])
    treiber = Treiber(pid, ordner, foto)
    try:
        return treiber.lauf(aufgaben, fehleraufgaben, grenze_kib)
    except Abbruch as e:
        print(f"FAIL: {e}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
