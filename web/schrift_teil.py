#!/usr/bin/env python3
"""Build step: the page's font, cut to what the window can show and packed for the web.

    schrift_teil.py INPUT.ttf OUTPUT.woff2 FAMILY

Every text of the window comes from the core in Windows-1252, so the cut keeps the glyphs of
that code page's printable characters (and what they need: kerning, the notdef glyph), drops the
hinting, which browsers on phones and Macs ignore and others mostly overrule, and stores the
result as WOFF2. A character outside the cut (pasted into the field) takes the next font of the
stylesheet's list. The font's licence reserves its name for the unmodified font: the cut is
renamed FAMILY, keeping the copyright and the licence in its name table.
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def zeichen():
    """The printable characters of Windows-1252, the no-break space and soft hyphen included."""
    ergebnis = set()
    for byte in range(0x20, 0x100):
        try:
            z = bytes([byte]).decode("cp1252")
        except UnicodeDecodeError:
            continue  # one of the five bytes the code page leaves out
        if z.isprintable() or z in "\u00a0\u00ad":
            ergebnis.add(ord(z))
    return ergebnis


def umbenennen(schrift, familie):
    """Gives the font the family name FAMILY in every name that presents it to users."""
    stil = schrift["name"].getDebugName(2) or "Regular"
    voll = familie if stil == "Regular" else f"{familie} {stil}"
    postscript = f"{familie}-{stil}".replace(" ", "")
    for eintrag in list(schrift["name"].names):
        if eintrag.nameID in (1, 16):
            text = familie
        elif eintrag.nameID in (4, 18):
            text = voll
        elif eintrag.nameID == 3:
            text = f"{postscript}; cut for Wendaro"
        elif eintrag.nameID == 6:
            text = postscript
        else:
            continue
        eintrag.string = text


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    eingabe, ausgabe, familie = sys.argv[1:]
    optionen = subset.Options()
    optionen.flavor = "woff2"
    optionen.hinting = False
    optionen.name_IDs = ["*"]
    optionen.name_languages = ["*"]
    optionen.notdef_outline = True
    optionen.drop_tables += ["FFTM"]  # the font editor's timestamps
    schrift = TTFont(eingabe)
    teiler = subset.Subsetter(optionen)
    teiler.populate(unicodes=zeichen())
    teiler.subset(schrift)
    umbenennen(schrift, familie)
    schrift.flavor = "woff2"
    schrift.save(ausgabe)


if __name__ == "__main__":
    main()
