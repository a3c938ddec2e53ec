#!/usr/bin/env python3
"""Build step: makes the program's icon file from the icon's PNG files, the same pixels as the
Linux program's icon.

    symbol_ico.py OUTPUT.ico ICON.png...

Each PNG (8 bits a sample, RGB or RGBA, not interlaced) becomes one 32-bit image with alpha in
the icon: a bottom-up BGRA bitmap and the AND mask, which marks the fully transparent pixels.
Python's own zlib inflates the PNG data, so the build needs no image library.
"""

import struct
import sys
import zlib


def lies_png(pfad):
    """Returns (width, height, rows of RGBA bytes) of a PNG file."""
    with open(pfad, "rb") as datei:
        daten = datei.read()
    if daten[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{pfad}: not a PNG file")
    pos = 8
    kopf = None
    idat = bytearray()
    while pos < len(daten):
        (laenge,) = struct.unpack(">I", daten[pos : pos + 4])
        art = daten[pos + 4 : pos + 8]
        inhalt = daten[pos + 8 : pos + 8 + laenge]
        pos += 12 + laenge
        if art == b"IHDR":
            kopf = struct.unpack(">IIBBBBB", inhalt)
        elif art == b"IDAT":
            idat += inhalt
        elif art == b"IEND":
            break
    if kopf is None:
        raise ValueError(f"{pfad}: no header")
    breite, hoehe, tiefe, farbart, _, _, zeilensprung = kopf
    kanaele = {2: 3, 6: 4}.get(farbart)
    if tiefe != 8 or kanaele is None or zeilensprung != 0:
        raise ValueError(f"{pfad}: only 8-bit RGB or RGBA without interlacing is read")

    roh = zlib.decompress(bytes(idat))
    schritt = breite * kanaele
    zeilen = []
    vorige = bytearray(schritt)
    for y in range(hoehe):
        anfang = y * (schritt + 1)
        filter_art = roh[anfang]
        zeile = bytearray(roh[anfang + 1 : anfang + 1 + schritt])
        for i in range(schritt):
            a = zeile[i - kanaele] if i >= kanaele else 0
            b = vorige[i]
            c = vorige[i - kanaele] if i >= kanaele else 0
            if filter_art == 1:
                zeile[i] = (zeile[i] + a) & 0xFF
            elif filter_art == 2:
                zeile[i] = (zeile[i] + b) & 0xFF
            elif filter_art == 3:
                zeile[i] = (zeile[i] + (a + b) // 2) & 0xFF
            elif filter_art == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                vorhersage = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                zeile[i] = (zeile[i] + vorhersage) & 0xFF
            elif filter_art != 0:
                raise ValueError(f"{pfad}: unknown row filter {filter_art}")
        vorige = zeile
        if kanaele == 3:
            rgba = bytearray()
            for x in range(breite):
                rgba += zeile[3 * x : 3 * x + 3] + b"\xff"
            zeile = rgba
        zeilen.append(bytes(zeile))
    return breite, hoehe, zeilen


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
