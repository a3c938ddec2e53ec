/*
 * Encodes a drawn test pattern with libjpeg and derives damaged or unusual variants by editing the
 * bytes of a finished JPEG. The editing functions work on a copy and leave their input as it was.
 * They find their place through Kopfsegmente, which walks the marker segments by their length
 * fields, so they need a stream that begins with SOI. Where a required marker is absent, Finde and
 * FindeSof throw a runtime_error. Two helpers stand apart: one writes bytes to a file, the other
 * counts open descriptors.
 */
#include "tests/support/JpegDateien.h"

#include "pictures/Jpeg.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace wendaro::pruefung {

namespace {

// ---- Segments -------------------------------------------------------------------------------

struct Segment {
    std::size_t pos; // of the 0xFF
    unsigned char marker;
    std::size_t laenge; // with the two marker bytes
};

// The marker segments from after SOI up to and including the first SOS.
std::vector<Segment> Kopfsegmente(const Bytes& j) {
    std::vector<Segment> segmente;
    std::size_t pos = 2;
    // Marker and length take four bytes. Anything else than 0xFF here ends the walk without an
    // error, leaving a shorter list.
    while (pos + 4 <= j.size() && j[pos] == 0xFF) {
        // The big-endian length field counts itself but not the marker, hence the + 2: 00 43 gives
        // 67 + 2 = 69.
        const std::size_t laenge = (std::size_t(j[pos + 2]) << 8 | j[pos + 3]) + 2;
        segmente.push_back({pos, j[pos + 1], laenge});
        // Coded data follows the SOS header and has no length field to step over.
        if (j[pos + 1] == 0xDA) {
            break;
        }
        pos += laenge;
    }
    return segmente;
}

Segment Finde(const Bytes& j, unsigned char marker) {
    for (const Segment& s : Kopfsegmente(j)) {
        if (s.marker == marker) {
            return s;
        }
    }
    throw std::runtime_error("marker not found");
}

Segment FindeSof(const Bytes& j) {
    for (const Segment& s : Kopfsegmente(j)) {
        // Listed one by one because 0xC4, the Huffman table marker, lies in the same range.
        if (s.marker == 0xC0 || s.marker == 0xC1 || s.marker == 0xC2 || s.marker == 0xC9 ||
            s.marker == 0xCA) {
            return s;
        }
    }
    throw std::runtime_error("no frame header");
}

} // namespace

Bytes KodiereJpeg(const Muster& m) {
    const int komponenten = m.grau ? 1 : 3;
    std::vector<unsigned char> pixel(std::size_t(m.breite) * m.hoehe * komponenten);
    for (int y = 0; y < m.hoehe; ++y) {
        for (int x = 0; x < m.breite; ++x) {
            int r = 255, g = 255, b = 255; // the white field, top left
            // For 90 x 60 pixels the black cross runs through x = 45 and y = 30, the white field
            // covers x < 30 and y < 20, and the coloured pattern fills the rest.
            if (x == m.breite / 2 || y == m.hoehe / 2) {
                r = g = b = 0;
            } else if (x >= m.breite / 3 || y >= m.hoehe / 3) {
                // max(1, ...) avoids a division by zero for a picture one pixel wide. Each step of
                // variante shifts red by 80 and swaps the blue 4-pixel squares.
                r = (x * 255 / std::max(1, m.breite - 1) + 80 * m.variante) % 256;
                g = y * 255 / std::max(1, m.hoehe - 1);
                b = ((x / 4 + y / 4 + m.variante) % 2) * 200;
            }
            unsigned char* p = &pixel[(std::size_t(y) * m.breite + x) * komponenten];
            if (m.grau) {
                p[0] = static_cast<unsigned char>((r + g + b) / 3);
            } else {
                p[0] = static_cast<unsigned char>(r);
                p[1] = static_cast<unsigned char>(g);
                p[2] = static_cast<unsigned char>(b);
            }
        }
    }
    jpeg::Schreiber schreiber;
    // Kept outside the step so that the buffer libjpeg allocates can be freed after success and
    // failure alike.
    unsigned char* ziel = nullptr;
    unsigned long groesse = 0;
    const bool gut = schreiber.Schritt([&](j_compress_ptr cinfo) {
        jpeg_mem_dest(cinfo, &ziel, &groesse);
        cinfo->image_width = JDIMENSION(m.breite);
        cinfo->image_height = JDIMENSION(m.hoehe);
        cinfo->input_components = komponenten;
        cinfo->in_color_space = m.grau ? JCS_GRAYSCALE : JCS_RGB;
        // Needs in_color_space set beforehand, and resets the coding options, so quality,
        // progression and arithmetic coding must come after it.
        jpeg_set_defaults(cinfo);
        jpeg_set_quality(cinfo, 85, TRUE);
        if (m.progressiv) {
            jpeg_simple_progression(cinfo);
        }
        cinfo->arith_code = m.arithmetisch ? TRUE : FALSE;
        jpeg_start_compress(cinfo, TRUE);
        const int schritt = m.breite * komponenten;
        while (cinfo->next_scanline < cinfo->image_height) {
            JSAMPROW zeile = pixel.data() + cinfo->next_scanline * schritt;
            jpeg_write_scanlines(cinfo, &zeile, 1);
        }
        jpeg_finish_compress(cinfo);
    });
    if (!gut) {
        std::free(ziel);
        throw std::runtime_error("compression failed, code " + std::to_string(schreiber.Code()));
    }
    Bytes jpeg(ziel, ziel + groesse);
    std::free(ziel);
    return jpeg;
}

Bytes AbgeschnittenNachSof(const Bytes& jpeg) {
    const Segment sof = FindeSof(jpeg);
    return Bytes(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(sof.pos + sof.laenge));
}

Bytes MitPraezision(const Bytes& jpeg, int bits) {
    Bytes neu = jpeg;
    // Marker and length fill the first four bytes of the frame header; the sample precision
    // follows.
    neu[FindeSof(jpeg).pos + 4] = static_cast<unsigned char>(bits);
    return neu;
}

Bytes MitGroesse(const Bytes& jpeg, int breite, int hoehe) {
    Bytes neu = jpeg;
    const std::size_t p = FindeSof(jpeg).pos;
    // Height comes before width, each as two big-endian bytes: 300 becomes 01 2C. The scan data
    // stays as it was coded.
    neu[p + 5] = static_cast<unsigned char>(hoehe >> 8);
    neu[p + 6] = static_cast<unsigned char>(hoehe);
    neu[p + 7] = static_cast<unsigned char>(breite >> 8);
    neu[p + 8] = static_cast<unsigned char>(breite);
    return neu;
}

Bytes OhneQuantisierungstabelle0(const Bytes& jpeg) {
    Bytes neu = jpeg;
    const Segment dqt = Finde(jpeg, 0xDB);
    // This byte holds the precision in its high half and the table number in its low half, so 0x00
    // means an 8-bit table 0.
    if (neu[dqt.pos + 4] != 0x00) {
        throw std::runtime_error("first DQT does not define table 0 alone");
    }
    // Renumbering to 2 keeps all lengths valid, while components that ask for table 0 no longer
    // find this one.
    neu[dqt.pos + 4] = 0x02;
    return neu;
}

Bytes OhneHuffmantabellen(const Bytes& jpeg) {
    Bytes neu(jpeg.begin(), jpeg.begin() + 2);
    // Start of the bytes not yet copied. A table segment at 200 with length 33 copies up to 200
    // and continues at 233. Tables after the first SOS stay.
    std::size_t weiter = 2;
    for (const Segment& s : Kopfsegmente(jpeg)) {
        if (s.marker == 0xC4) {
            neu.insert(neu.end(), jpeg.begin() + std::ptrdiff_t(weiter),
                       jpeg.begin() + std::ptrdiff_t(s.pos));
            weiter = s.pos + s.laenge;
        }
    }
    neu.insert(neu.end(), jpeg.begin() + std::ptrdiff_t(weiter), jpeg.end());
    return neu;
}

Bytes MitZweitemScan(const Bytes& jpeg) {
    const std::size_t sos = Finde(jpeg, 0xDA).pos;
    const std::size_t eoi = jpeg.size() - 2;
    if (jpeg[eoi] != 0xFF || jpeg[eoi + 1] != 0xD9) {
        throw std::runtime_error("no EOI at the end");
    }
    Bytes neu(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(eoi));
    // Repeats everything from the first SOS up to the EOI, coded data included.
    neu.insert(neu.end(), jpeg.begin() + std::ptrdiff_t(sos), jpeg.begin() + std::ptrdiff_t(eoi));
    neu.insert(neu.end(), {0xFF, 0xD9});
    return neu;
}

Bytes ScanAbgeschnitten(const Bytes& jpeg) {
    const std::size_t sos = Finde(jpeg, 0xDA).pos;
    // Keeps half of what follows from the SOS marker on: with SOS at 600 of 1600 bytes, 1100
    // remain, without EOI.
    return Bytes(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(sos + (jpeg.size() - sos) / 2));
}

Bytes MitLeerenScans(const Bytes& jpeg, int anzahl) {
    const Segment sos = Finde(jpeg, 0xDA);
    const std::size_t eoi = jpeg.size() - 2;
    if (jpeg[eoi] != 0xFF || jpeg[eoi + 1] != 0xD9) {
        throw std::runtime_error("no EOI at the end");
    }
    Bytes neu(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(eoi));
    for (int i = 0; i < anzahl; ++i) {
        // Copies the scan header alone, so no coded data follows it.
        neu.insert(neu.end(), jpeg.begin() + std::ptrdiff_t(sos.pos),
                   jpeg.begin() + std::ptrdiff_t(sos.pos + sos.laenge));
    }
    neu.insert(neu.end(), {0xFF, 0xD9});
    return neu;
}

int Scananzahl(const Bytes& jpeg) {
    // Coded data stuffs every 0xFF with 0x00, so FF DA is always a scan header.
    int anzahl = 0;
    // Written as i + 1 < size because size - 1 would wrap round on empty input.
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
        anzahl += jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA;
    }
    return anzahl;
}

// The length field 0x22 is 34: 2 for itself, 6 for the Exif identifier, 8 for the TIFF header and
// 18 for the IFD.
Bytes MitExifOrientierung(const Bytes& jpeg, int wert) {
    // APP1 "Exif": a little-endian TIFF header and one IFD entry, orientation (SHORT).
    const Bytes app1 = {0xFF,
                        0xE1,
                        0x00,
                        0x22,
                        'E',
                        'x',
                        'i',
                        'f',
                        0x00,
                        0x00,
                        'I',
                        'I',
                        0x2A,
                        0x00,
                        0x08,
                        0x00,
                        0x00,
                        0x00,
                        0x01,
                        0x00,
                        0x12,
                        0x01,
                        0x03,
                        0x00,
                        0x01,
                        0x00,
                        0x00,
                        0x00,
                        static_cast<unsigned char>(wert),
                        0x00,
                        0x00,
                        0x00,
                        0x00,
                        0x00,
                        0x00,
                        0x00};
    // Inserting behind APP0 keeps the JFIF segment first.
    const Segment app0 = Finde(jpeg, 0xE0);
    Bytes neu = jpeg;
    neu.insert(neu.begin() + std::ptrdiff_t(app0.pos + app0.laenge), app1.begin(), app1.end());
    return neu;
}

void SchreibeDatei(const std::string& name, const Bytes& daten) {
    std::ofstream datei(name, std::ios::binary | std::ios::trunc);
    datei.write(reinterpret_cast<const char*>(daten.data()), std::streamsize(daten.size()));
    // A failed open leaves the stream in error too, so this one check covers both.
    if (!datei) {
        throw std::runtime_error("cannot write " + name);
    }
}

int OffeneDeskriptoren() {
    int anzahl = 0;
    // The iteration holds a descriptor of its own, which is counted as well; compare two results
    // rather than reading one as exact.
    for ([[maybe_unused]] const auto& eintrag :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++anzahl;
    }
    return anzahl;
}

} // namespace wendaro::pruefung
