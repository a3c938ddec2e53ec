#include "bench/Boden.h"

#include "pictures/Jpeg.h"

#include <memory>

namespace wendaro::bench {

BodenErgebnis DekodiereBoden(const std::vector<unsigned char>& daten) {
    jpeg::Leser leser;
    const jpeg_decompress_struct& cinfo = leser.Info();
    BodenErgebnis ergebnis;
    if (!leser.LiesKopf(daten.data(), daten.size()) ||
        !leser.StelleEin(jpeg::Ausgabe::Bildschirm) || !leser.Starte()) {
        return ergebnis;
    }
    ergebnis.breite = int(cinfo.output_width);
    ergebnis.hoehe = int(cinfo.output_height);
    const std::size_t schritt = std::size_t(cinfo.output_width) * cinfo.output_components;
    // Uninitialised: the decoder writes every byte of every row.
    std::unique_ptr<unsigned char[]> puffer(new unsigned char[schritt * cinfo.output_height]);
    if (leser.LiesZeilen(puffer.get(), std::ptrdiff_t(schritt))) {
        ergebnis.zeilen = int(cinfo.output_scanline);
    }
    if (ergebnis.zeilen > 0) {
        ergebnis.pruefsumme = puffer[std::size_t(ergebnis.zeilen) * schritt - 1];
    }
    return ergebnis;
}

} // namespace wendaro::bench
