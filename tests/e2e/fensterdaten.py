"""The window's facts as the program fensterdaten prints them from form/ (sizes, places, texts,
the verdict with {Kurs} and {Zeit} in it), for the tests in Python."""

import json
import re
import subprocess


def lies(fensterdaten):
    """The facts by name, as fensterdaten --json prints them."""
    aus = subprocess.run([fensterdaten, "--json"], capture_output=True, text=True, check=True)
    return json.loads(aus.stdout)


def muster(vorlage, **platzhalter):
    """A text with {Name} in it as a regular expression: the text itself, each {Name} the pattern
    given for it."""
    return "".join(platzhalter[t[1:-1]] if re.fullmatch(r"\{\w+\}", t) else re.escape(t)
                   for t in re.split(r"(\{\w+\})", vorlage) if t)
