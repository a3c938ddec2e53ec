// Writes the picture tests' fixtures as seed files for the picture fuzz target:
//   fuzz_saatbilder FOLDER
// The seeds kept under korpus/kursbild were made with it; the turn pictures and the design-time
// picture are seeds as they are.

#include "tests/support/JpegWerkzeug.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace wendaro::pruefung;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string ordner = argv[1];
    const Bytes farbe = KodiereJpeg({});
    const std::vector<std::pair<const char*, Bytes>> saat = {
        {"farbe.jpg", farbe},
        {"grau.jpg", KodiereJpeg({.grau = true})},
        {"progressiv.jpg", KodiereJpeg({.progressiv = true})},
        {"progressiv-grau.jpg", KodiereJpeg({.grau = true, .progressiv = true})},
        {"arithmetisch.jpg", KodiereJpeg({.arithmetisch = true})},
        {"100x80.jpg", KodiereJpeg({.breite = 100, .hoehe = 80})},
        {"300x300.jpg", KodiereJpeg({.breite = 300, .hoehe = 300, .variante = 1})},
        {"kopf-abgeschnitten.jpg", AbgeschnittenNachSof(farbe)},
        {"zwoelf-bit.jpg", MitPraezision(farbe, 12)},
        {"ohne-quantisierungstabelle.jpg", OhneQuantisierungstabelle0(farbe)},
        {"ohne-huffmantabellen.jpg", OhneHuffmantabellen(farbe)},
        {"zweiter-scan.jpg", MitZweitemScan(farbe)},
        {"scan-abgeschnitten.jpg", ScanAbgeschnitten(farbe)},
        {"exif-orientierung.jpg", MitExifOrientierung(farbe, 6)},
        {"65500x65500.jpg", MitGroesse(farbe, 65500, 65500)},
        {"textdatei.jpg", {'H', 'a', 'l', 'l', 'o', '\n'}},
    };
    for (const auto& [name, daten] : saat) {
        SchreibeDatei(ordner + "/" + name, daten);
    }
    std::printf("%zu seeds written to %s\n", saat.size(), ordner.c_str());
    return 0;
}
