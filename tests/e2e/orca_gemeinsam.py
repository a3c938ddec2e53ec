"""What the Orca tests share, the Qt program's and the page's: Orca itself with what it has said,
keys and typing through xdotool, and the correct heading of a task as Orca names it."""

import os
import pty
import re
import select
import subprocess
import sys
import time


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

    def fehler(self, text):
        """Fails the test with everything Orca has said."""
        print("FAIL: " + text, file=sys.stderr)
        print("Orca said:\n  " + "\n  ".join(self.gesagt), file=sys.stderr)
        sys.exit(1)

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
                self.fehler(f"Orca did not say {was}")
            self.lies(0.1)

    def ende(self):
        self.prozess.terminate()
        try:
            self.prozess.wait(10)
        except subprocess.TimeoutExpired:
            self.prozess.kill()


def xdotool(*argumente):
    subprocess.run(["xdotool", *argumente], check=True)


def endkurs(kurs, grad, richtung):
    """The correct heading of a task as Orca names it: course, change, "rechts" or "links"."""
    ziel = (int(kurs) + (int(grad) if richtung == "rechts" else -int(grad))) % 360
    return ziel or 360
