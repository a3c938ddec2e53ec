/*
 * Makes JPEG data for tests and checks painted results against libjpeg's own decoding. A computed
 * pattern is compressed in memory, and further functions copy those bytes and alter, cut or insert
 * marker segments, which they locate by walking the header. The reference decoder runs the data
 * through libjpeg and records the pixels, the number of rows delivered and any fatal error code.
 * Drawing code paints onto a canvas prefilled with a marker colour, so the comparison can tell
 * untouched pixels from painted ones. Fatal library errors leave the C frames by longjmp and come
 * back as return values.
 */
#include "JpegWerkzeug.h"

#include "Fehler.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <jerror.h>
#include <jpeglib.h>

namespace wendaro::pruefung {

namespace {

// ---- Compressing --------------------------------------------------------------------------

struct Fehlerfalle {
    // Must stay the first member: the library only knows a pointer to this part, and Springe casts
    // it back to the whole structure.
    jpeg_error_mgr pub;
    std::jmp_buf sprung;
    int code;
};

extern "C" {
// libjpeg requires that error_exit never returns to it. The message code is saved first, then
// control jumps to the setjmp of the running compression or decompression.
static void Springe(j_common_ptr cinfo) {
    auto* falle = reinterpret_cast<Fehlerfalle*>(cinfo->err);
    falle->code = cinfo->err->msg_code;
    std::longjmp(falle->sprung, 1);
}
// Replaces the handler for warnings and trace messages, so damaged but decodable data neither
// prints anything nor stops the decoder.
static void Schweige(j_common_ptr, int) {}
}

// jpeg_std_error fills in the whole handler table, so the two replacements must come after it. A
// code of -1 means that no fatal error has occurred.
void StelleFalle(Fehlerfalle* falle) {
    jpeg_std_error(&falle->pub);
    falle->pub.error_exit = Springe;
    falle->pub.emit_message = Schweige;
    falle->code = -1;
}

// Owned by the caller rather than the frame that calls setjmp, so the error code and output
// pointer are still readable after a jump.
struct Kompression {
    jpeg_compress_struct cinfo;
    Fehlerfalle falle;
    unsigned char* ziel;
    unsigned long groesse;
};

// Plain C data only in this frame, as the library's error path jumps back into it.
bool KomprimiereC(Kompression* k, const Muster* m, const unsigned char* pixel) {
    // The error handler has to be in place before jpeg_create_compress, which can already report
    // an error itself.
    k->cinfo.err = &k->falle.pub;
    StelleFalle(&k->falle);
    // The direct call returns 0 and goes on; a jump from Springe arrives here with 1. Destroying
    // the object also works if creation failed early, because the caller zeroed it.
    if (setjmp(k->falle.sprung)) {
        jpeg_destroy_compress(&k->cinfo);
        return false;
    }
    jpeg_create_compress(&k->cinfo);
    // With a null pointer and size 0 the library allocates the buffer itself and enlarges it as
    // needed. Both values are final only after jpeg_finish_compress.
    jpeg_mem_dest(&k->cinfo, &k->ziel, &k->groesse);
    k->cinfo.image_width = JDIMENSION(m->breite);
    k->cinfo.image_height = JDIMENSION(m->hoehe);
    k->cinfo.input_components = m->grau ? 1 : 3;
    k->cinfo.in_color_space = m->grau ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on in_color_space, so that is set before; quality, progression and
    // arithmetic coding override defaults and therefore follow.
    jpeg_set_defaults(&k->cinfo);
    jpeg_set_quality(&k->cinfo, 85, TRUE);
    if (m->progressiv) {
        jpeg_simple_progression(&k->cinfo);
    }
    k->cinfo.arith_code = m->arithmetisch ? TRUE : FALSE;
    jpeg_start_compress(&k->cinfo, TRUE);
    // Rows are packed without padding: an RGB pattern 10 pixels wide has 30 bytes per row, so row
    // 2 starts at byte 60.
    const int schritt = m->breite * (m->grau ? 1 : 3);
    // jpeg_write_scanlines advances next_scanline, so the loop needs no counter of its own.
    while (k->cinfo.next_scanline < k->cinfo.image_height) {
        JSAMPROW zeile = const_cast<unsigned char*>(pixel) + k->cinfo.next_scanline * schritt;
        jpeg_write_scanlines(&k->cinfo, &zeile, 1);
    }
    jpeg_finish_compress(&k->cinfo);
    jpeg_destroy_compress(&k->cinfo);
    return true;
}

// ---- Decoding -------------------------------------------------------------------------------

struct Dekompression {
    jpeg_decompress_struct cinfo;
    Fehlerfalle falle;
    // Passed untouched to both callbacks. Plain function pointers keep C++ objects with
    // destructors out of the frame that longjmp returns to.
    void* kontext;
    // Called once, after decompression has started, when the output size and any colour map are
    // known.
    void (*begonnen)(void* kontext, j_decompress_ptr cinfo);
    void (*zeile)(void* kontext, j_decompress_ptr cinfo, int y, JSAMPROW werte);
};

// Returns false after a fatal error, with the code left in falle. Rows already handed to the
// callback stay delivered.
bool DekomprimiereC(Dekompression* d, const unsigned char* daten, unsigned long laenge, int tiefe) {
    d->cinfo.err = &d->falle.pub;
    StelleFalle(&d->falle);
    if (setjmp(d->falle.sprung)) {
        jpeg_destroy_decompress(&d->cinfo);
        return false;
    }
    jpeg_create_decompress(&d->cinfo);
    // The source reads straight from the caller's memory, which must stay valid until decoding
    // ends.
    jpeg_mem_src(&d->cinfo, daten, laenge);
    jpeg_read_header(&d->cinfo, TRUE);
    // jpeg_read_header resets the decoding parameters to defaults, so all choices come after it,
    // and before jpeg_start_decompress, which fixes them.
    d->cinfo.dct_method = JDCT_FLOAT;
    d->cinfo.do_fancy_upsampling = TRUE;
    d->cinfo.do_block_smoothing = TRUE;
    // Greyscale is always reduced to at most 236 levels, whatever tiefe says. Colour is reduced
    // only for a depth of 8 or less, with two passes so that the palette is fitted to the image.
    if (d->cinfo.jpeg_color_space == JCS_GRAYSCALE) {
        d->cinfo.out_color_space = JCS_GRAYSCALE;
        d->cinfo.quantize_colors = TRUE;
        d->cinfo.desired_number_of_colors = 236;
        d->cinfo.two_pass_quantize = FALSE;
        d->cinfo.dither_mode = JDITHER_FS;
    } else {
        d->cinfo.out_color_space = JCS_RGB;
        if (tiefe <= 8) {
            d->cinfo.quantize_colors = TRUE;
            d->cinfo.desired_number_of_colors = 236;
            d->cinfo.two_pass_quantize = TRUE;
            d->cinfo.dither_mode = JDITHER_FS;
        }
    }
    jpeg_start_decompress(&d->cinfo);
    d->begonnen(d->kontext, &d->cinfo);
    // The row buffer belongs to the library's image pool and is released with it, also on the
    // error path. With quantisation output_components is 1, one index per pixel.
    JSAMPARRAY puffer = (*d->cinfo.mem->alloc_sarray)(
        reinterpret_cast<j_common_ptr>(&d->cinfo), JPOOL_IMAGE,
        d->cinfo.output_width * JDIMENSION(d->cinfo.output_components), 1);
    while (d->cinfo.output_scanline < d->cinfo.output_height) {
        jpeg_read_scanlines(&d->cinfo, puffer, 1);
        // output_scanline has already moved past the row just read, hence the -1: after the first
        // row it is 1 and y is 0.
        d->zeile(d->kontext, &d->cinfo, int(d->cinfo.output_scanline) - 1, puffer[0]);
    }
    jpeg_finish_decompress(&d->cinfo);
    jpeg_destroy_decompress(&d->cinfo);
    return true;
}

// Fills the image with white first, so rows that are not delivered after an error stay white. For
// quantised output it also finds the palette entry nearest to white; otherwise weiss keeps its
// initial value.
void Begonnen(void* kontext, j_decompress_ptr cinfo) {
    auto* ref = static_cast<Referenz*>(kontext);
    ref->bild = QImage(int(cinfo->output_width), int(cinfo->output_height), QImage::Format_RGB32);
    ref->bild.fill(Qt::white);
    if (cinfo->quantize_colors) {
        // One more than the largest possible squared distance, 195075, so the first entry is
        // always taken. On a tie the lower index wins.
        int besterAbstand = 3 * 255 * 255 + 1;
        for (int i = 0; i < cinfo->actual_number_of_colors; ++i) {
            const int r = cinfo->colormap[0][i];
            // A greyscale colour map has only one component row; reading row 1 or 2 would go past
            // it.
            const int g = cinfo->out_color_components == 1 ? r : cinfo->colormap[1][i];
            const int b = cinfo->out_color_components == 1 ? r : cinfo->colormap[2][i];
            const int abstand =
                (255 - r) * (255 - r) + (255 - g) * (255 - g) + (255 - b) * (255 - b);
            if (abstand < besterAbstand) {
                besterAbstand = abstand;
                ref->weiss = qRgb(r, g, b);
            }
        }
    }
}

// Turns one decoded row into RGB pixels. Quantised rows hold one palette index per pixel, others
// three bytes, so pixel 2 starts at byte 6.
void Zeile(void* kontext, j_decompress_ptr cinfo, int y, JSAMPROW werte) {
    auto* ref = static_cast<Referenz*>(kontext);
    auto* ziel = reinterpret_cast<QRgb*>(ref->bild.scanLine(y));
    for (int x = 0; x < int(cinfo->output_width); ++x) {
        if (cinfo->quantize_colors) {
            const int i = werte[x];
            const int r = cinfo->colormap[0][i];
            ziel[x] = cinfo->out_color_components == 1
                          ? qRgb(r, r, r)
                          : qRgb(r, cinfo->colormap[1][i], cinfo->colormap[2][i]);
        } else {
            ziel[x] = qRgb(werte[3 * x], werte[3 * x + 1], werte[3 * x + 2]);
        }
    }
    // A count rather than an index: if decoding stops after rows 0 to 39, it stays at 40.
    ref->zeilen = y + 1;
}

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
    // Needs the two marker bytes and both length bytes inside the data; the walk also ends where
    // no 0xFF follows the previous segment.
    while (pos + 4 <= j.size() && j[pos] == 0xFF) {
        // The stored length is big-endian and counts itself but not the marker, so 0x00 0x43 means
        // 67 + 2 = 69 bytes.
        const std::size_t laenge = (std::size_t(j[pos + 2]) << 8 | j[pos + 3]) + 2;
        segmente.push_back({pos, j[pos + 1], laenge});
        // Entropy-coded data without a length follows SOS, so the walk cannot continue by segment
        // lengths.
        if (j[pos + 1] == 0xDA) {
            break;
        }
        pos += laenge;
    }
    return segmente;
}

// Returns the first match only; markers after the first SOS are not seen.
Segment Finde(const Bytes& j, unsigned char marker) {
    for (const Segment& s : Kopfsegmente(j)) {
        if (s.marker == marker) {
            return s;
        }
    }
    throw std::runtime_error("marker not found");
}

// Accepts baseline, extended and progressive frames, Huffman or arithmetic. A plain range test
// would be wrong, since 0xC4 (Huffman tables) lies between them.
Segment FindeSof(const Bytes& j) {
    for (const Segment& s : Kopfsegmente(j)) {
        if (s.marker == 0xC0 || s.marker == 0xC1 || s.marker == 0xC2 || s.marker == 0xC9 ||
            s.marker == 0xCA) {
            return s;
        }
    }
    throw std::runtime_error("no frame header");
}

} // namespace

// Draws a white field, a black cross through the middle, and colour ramps with a checkerboard
// elsewhere. The cross is tested first, so it wins over the field.
Bytes KodiereJpeg(const Muster& m) {
    const int komponenten = m.grau ? 1 : 3;
    std::vector<unsigned char> pixel(std::size_t(m.breite) * m.hoehe * komponenten);
    for (int y = 0; y < m.hoehe; ++y) {
        for (int x = 0; x < m.breite; ++x) {
            int r = 255, g = 255, b = 255; // the white field, top left
            if (x == m.breite / 2 || y == m.hoehe / 2) {
                r = g = b = 0;
            } else if (x >= m.breite / 3 || y >= m.hoehe / 3) {
                // variante shifts the red ramp: at the right edge it is 255 for variant 0 and (255
                // + 80) % 256 = 79 for variant 1. std::max avoids division by zero for a single
                // column.
                r = (x * 255 / std::max(1, m.breite - 1) + 80 * m.variante) % 256;
                g = y * 255 / std::max(1, m.hoehe - 1);
                // Squares of 4 by 4 pixels alternate between 0 and 200; an odd variante swaps
                // them.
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
    Kompression k;
    // Zeroing gives the null output buffer that makes the library allocate, and the empty state
    // that the error path can destroy.
    std::memset(&k, 0, sizeof k);
    if (!KomprimiereC(&k, &m, pixel.data())) {
        std::free(k.ziel);
        throw std::runtime_error("compression failed, code " + std::to_string(k.falle.code));
    }
    // The bytes are copied into the result before the library's malloc buffer is freed.
    Bytes jpeg(k.ziel, k.ziel + k.groesse);
    std::free(k.ziel);
    return jpeg;
}

// Keeps everything up to the end of the frame header, so the dimensions are present but no scan
// follows.
Bytes AbgeschnittenNachSof(const Bytes& jpeg) {
    const Segment sof = FindeSof(jpeg);
    return Bytes(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(sof.pos + sof.laenge));
}

Bytes MitPraezision(const Bytes& jpeg, int bits) {
    Bytes neu = jpeg;
    // The sample precision is the first byte after marker and length. Only the header changes; the
    // coded data keeps its real precision.
    neu[FindeSof(jpeg).pos + 4] = static_cast<unsigned char>(bits);
    return neu;
}

Bytes MitGroesse(const Bytes& jpeg, int breite, int hoehe) {
    Bytes neu = jpeg;
    const std::size_t p = FindeSof(jpeg).pos;
    // Height comes before width, each big-endian: 300 is stored as 0x01 0x2C. Bits above the
    // sixteenth are dropped.
    neu[p + 5] = static_cast<unsigned char>(hoehe >> 8);
    neu[p + 6] = static_cast<unsigned char>(hoehe);
    neu[p + 7] = static_cast<unsigned char>(breite >> 8);
    neu[p + 8] = static_cast<unsigned char>(breite);
    return neu;
}

Bytes OhneQuantisierungstabelle0(const Bytes& jpeg) {
    Bytes neu = jpeg;
    const Segment dqt = Finde(jpeg, 0xDB);
    // This byte holds the element size in its upper half and the table number in its lower half;
    // 0x00 is an 8-bit table 0.
    if (neu[dqt.pos + 4] != 0x00) {
        throw std::runtime_error("first DQT does not define table 0 alone");
    }
    // Renumbering the table to 2 keeps the segment well formed and all offsets unchanged, while
    // components that refer to table 0 no longer find it here.
    neu[dqt.pos + 4] = 0x02;
    return neu;
}

Bytes OhneHuffmantabellen(const Bytes& jpeg) {
    Bytes neu(jpeg.begin(), jpeg.begin() + 2);
    // Start of the part not yet copied. Each DHT segment flushes the bytes before it and moves
    // this past its end; the rest, with the scan data, follows after the loop.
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

// Repeats everything from the first SOS up to the end marker, so a progressive file gets its whole
// series of scans twice.
Bytes MitZweitemScan(const Bytes& jpeg) {
    const std::size_t sos = Finde(jpeg, 0xDA).pos;
    const std::size_t eoi = jpeg.size() - 2;
    if (jpeg[eoi] != 0xFF || jpeg[eoi + 1] != 0xD9) {
        throw std::runtime_error("no EOI at the end");
    }
    Bytes neu(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(eoi));
    neu.insert(neu.end(), jpeg.begin() + std::ptrdiff_t(sos), jpeg.begin() + std::ptrdiff_t(eoi));
    neu.insert(neu.end(), {0xFF, 0xD9});
    return neu;
}

Bytes ScanAbgeschnitten(const Bytes& jpeg) {
    const std::size_t sos = Finde(jpeg, 0xDA).pos;
    // Keeps half of the bytes from the SOS on: with 1000 bytes and the SOS at 600 the result has
    // 800, and the end marker is lost.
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
        // Copies only the SOS header, so each added scan has no coded data at all.
        neu.insert(neu.end(), jpeg.begin() + std::ptrdiff_t(sos.pos),
                   jpeg.begin() + std::ptrdiff_t(sos.pos + sos.laenge));
    }
    neu.insert(neu.end(), {0xFF, 0xD9});
    return neu;
}

int Scananzahl(const Bytes& jpeg) {
    // Coded data stuffs every 0xFF with 0x00, so FF DA is always a scan header.
    int anzahl = 0;
    // Written as i + 1 < size, since size() - 1 would wrap around for empty data.
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
        anzahl += jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA;
    }
    return anzahl;
}

// The segment length 0x22 is 34, the 36 bytes of the array less the marker. Only the low byte of
// wert is stored.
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
    // The new segment goes directly behind APP0, so a file without APP0 makes Finde throw.
    const Segment app0 = Finde(jpeg, 0xE0);
    Bytes neu = jpeg;
    neu.insert(neu.begin() + std::ptrdiff_t(app0.pos + app0.laenge), app1.begin(), app1.end());
    return neu;
}

// Begonnen and Zeile fill ref through the context pointer while decoding runs. After a fatal error
// the partial image and row count are returned along with the code.
Referenz DekodiereMitLibjpeg(const Bytes& jpeg, int tiefe) {
    Referenz ref;
    Dekompression d;
    std::memset(&d, 0, sizeof d);
    d.kontext = &ref;
    d.begonnen = Begonnen;
    d.zeile = Zeile;
    if (!DekomprimiereC(&d, jpeg.data(), static_cast<unsigned long>(jpeg.size()), tiefe)) {
        ref.fehler = d.falle.code;
    }
    return ref;
}

Zeichnung ZeichneFlaeche(const std::function<void(QPainter&)>& zeichne) {
    Zeichnung z{QImage(kLeinwand, kLeinwand, QImage::Format_ARGB32), std::nullopt};
    z.leinwand.fill(kMarke);
    QPainter painter(&z.leinwand);
    // Limits painting to the top left square; anything beyond it must keep the marker colour.
    painter.setClipRect(0, 0, kFlaeche, kFlaeche);
    try {
        zeichne(painter);
    } catch (const EJPEG& fehler) {
        z.fehler = fehler.Code();
    }
    // Painting has to end before the canvas is handed back, as the painter must not outlive its
    // use of the image.
    painter.end();
    return z;
}

Zeichnung ZeichneFlaeche(JpegBild& bild) {
    return ZeichneFlaeche([&](QPainter& p) { bild.Zeichne(p); });
}

int Abweichungen(const QImage& leinwand, const Referenz& ref, int zeilen, std::string* bericht) {
    const QImage& referenz = ref.bild;
    int anzahl = 0;
    std::ostringstream text;
    for (int y = 0; y < leinwand.height(); ++y) {
        for (int x = 0; x < leinwand.width(); ++x) {
            const bool imBild = !referenz.isNull() && x < referenz.width() &&
                                y < referenz.height() && x < kFlaeche && y < kFlaeche;
            // Outside the image or the painted square the marker must remain. Inside, the first
            // zeilen rows must match the reference and the rest its white: with zeilen 40, row 39
            // is compared with the decoded pixels and row 40 with weiss. A null reference expects
            // the marker everywhere.
            const QRgb soll = !imBild ? kMarke : y < zeilen ? referenz.pixel(x, y) : ref.weiss;
            const QRgb ist = leinwand.pixel(x, y);
            if (ist != soll) {
                // Every difference is counted, but only the first five are described.
                if (++anzahl <= 5) {
                    text << " (" << x << "," << y << ") is " << std::hex << ist << " wanted "
                         << soll << std::dec << ";";
                }
            }
        }
    }
    if (bericht) {
        *bericht = text.str();
    }
    return anzahl;
}

// Counts by colour, so a pixel painted in exactly the marker colour is not noticed.
int GemaltePixel(const QImage& leinwand) {
    int anzahl = 0;
    for (int y = 0; y < leinwand.height(); ++y) {
        for (int x = 0; x < leinwand.width(); ++x) {
            anzahl += leinwand.pixel(x, y) != kMarke;
        }
    }
    return anzahl;
}

void SchreibeDatei(const std::string& name, const Bytes& daten) {
    std::ofstream datei(name, std::ios::binary | std::ios::trunc);
    datei.write(reinterpret_cast<const char*>(daten.data()), std::streamsize(daten.size()));
    // A failed open leaves the stream in an error state too, so this check covers it as well.
    if (!datei) {
        throw std::runtime_error("cannot write " + name);
    }
}

// Relies on Linux's /proc. The iterator's own descriptor is included in the count, so compare two
// calls rather than reading one as an absolute number.
int OffeneDeskriptoren() {
    int anzahl = 0;
    for ([[maybe_unused]] const auto& eintrag :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++anzahl;
    }
    return anzahl;
}

} // namespace wendaro::pruefung
