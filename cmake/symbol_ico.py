#!/usr/bin/env python3
"""Build step: makes the program's icon file from the icon's PNG files, the same pixels as the
Linux program's icon.

    symbol_ico.py OUTPUT.ico ICON.png...

Each PNG, read by Pillow, becomes one 32-bit image with alpha in the icon: a bottom-up BGRA
bitmap and the AND mask, which marks the fully transparent pixels.
"""

import struct
import sys

from PIL import Image


def lies_png(pfad):
    """Returns (width, height, rows of RGBA bytes at 8 bits a sample) of a PNG file."""
    with Image.open(pfad) as bild:
        rgba = bild.convert("RGBA")
    breite, hoehe = rgba.size
    daten = rgba.tobytes()
    schritt = 4 * breite
    return breite, hoehe, [daten[y * schritt : (y + 1) * schritt] for y in range(hoehe)]


def icon_bild(breite, hoehe, zeilen):
    """One icon image: BITMAPINFOHEADER (height doubled for the mask), BGRA rows from the
    bottom, then the AND mask rows from the bottom, each padded to four bytes."""
    farbe = bytearray()
    maske = bytearray()
    maskenschritt = ((breite + 31) // 32) * 4
    for zeile in reversed(zeilen):
        maskenzeile = bytearray(maskenschritt)
        for x in range(breite):
            r, g, b, a = zeile[4 * x : 4 * x + 4]
            farbe += bytes((b, g, r, a))
            if a == 0:
                maskenzeile[x // 8] |= 0x80 >> (x % 8)
        maske += maskenzeile
    kopf = struct.pack(
        "<IiiHHIIiiII", 40, breite, 2 * hoehe, 1, 32, 0, len(farbe) + len(maske), 0, 0, 0, 0
    )
    return kopf + bytes(farbe) + bytes(maske)


def main(argv):
    if len(argv) < 3:
        print(f"usage: {argv[0]} OUTPUT.ico ICON.png...", file=sys.stderr)
        return 2
    bilder = []
    for pfad in argv[2:]:
        breite, hoehe, zeilen = lies_png(pfad)
        if breite != hoehe or breite > 256:
            print(f"{pfad}: not a square picture of at most 256 pixels", file=sys.stderr)
            return 1
        bilder.append((breite, icon_bild(breite, hoehe, zeilen)))

    verzeichnis = struct.pack("<HHH", 0, 1, len(bilder))
    versatz = 6 + 16 * len(bilder)
    eintraege = bytearray()
    inhalt = bytearray()
    for groesse, bild in bilder:
        seite = groesse % 256  # 0 stands for 256
        eintraege += struct.pack("<BBBBHHII", seite, seite, 0, 0, 1, 32, len(bild), versatz)
        versatz += len(bild)
        inhalt += bild
    with open(argv[1], "wb") as aus:
        aus.write(verzeichnis + bytes(eintraege) + bytes(inhalt))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
