/*
 * Encodes an image as a JPEG with libjpeg. SchreibeJpeg checks the segments, converts the pixels
 * to packed RGB and owns the FILE from opening to closing. In between, Komprimiere makes the
 * libjpeg calls in one step of jpeg::Schreiber and hands back its message when that step fails.
 */
#include "tools/JpegDatei.h"

#include "pictures/Jpeg.h"

#include <cstdio>

namespace wendaro::bilder {

namespace {

bool Komprimiere(const QImage& rgb, std::FILE* datei, const JpegOptionen& optionen,
                 std::string& meldung) {
    jpeg::Schreiber schreiber;
    const bool gut = schreiber.Schritt([&](j_compress_ptr cinfo) {
        jpeg_stdio_dest(cinfo, datei);
        cinfo->image_width = static_cast<JDIMENSION>(rgb.width());
        cinfo->image_height = static_cast<JDIMENSION>(rgb.height());
        cinfo->input_components = 3;
        cinfo->in_color_space = JCS_RGB;
        jpeg_set_defaults(cinfo);
        jpeg_set_quality(cinfo, optionen.qualitaet, TRUE);
        // jpeg_set_defaults halves the chroma, so the factors are set after it. At 1x1 an MCU
        // covers 8x8 pixels, and a 150 pixel row takes 19 of them, the unit restart_interval
        // counts in.
        for (int i = 0; i < cinfo->num_components; ++i) {
            cinfo->comp_info[i].h_samp_factor = 1;
            cinfo->comp_info[i].v_samp_factor = 1;
        }
        cinfo->optimize_coding = TRUE;
        cinfo->restart_interval = optionen.restartIntervall;

        jpeg_start_compress(cinfo, TRUE);
        // libjpeg takes extra markers only between jpeg_start_compress and the first scanline.
        for (const auto& segment : optionen.segmente) {
            jpeg_write_marker(cinfo, segment.marker, segment.daten.data(),
                              static_cast<unsigned int>(segment.daten.size()));
        }
        while (cinfo->next_scanline < cinfo->image_height) {
            // libjpeg only reads the rows it is given.
            auto* zeile =
                const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(cinfo->next_scanline)));
            jpeg_write_scanlines(cinfo, &zeile, 1);
        }
        jpeg_finish_compress(cinfo);
    });
    if (!gut) {
        meldung = schreiber.Meldung();
    }
    return gut;
}

} // namespace

bool SchreibeJpeg(const QImage& bild, const std::string& datei, const JpegOptionen& optionen,
                  std::string& fehler) {
    for (const auto& segment : optionen.segmente) {
        // A segment's 16-bit length counts its own two bytes, which leaves 65535 - 2 = 65533 for
        // data. Checking before fopen keeps an existing file from being truncated.
        if (segment.daten.size() > 65533) {
            fehler = "segment too large for " + datei;
            return false;
        }
    }
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
    std::FILE* f = std::fopen(datei.c_str(), "wb");
    if (f == nullptr) {
        fehler = "cannot open " + datei + " for writing";
        return false;
    }
    std::string meldung;
    bool gut = Komprimiere(rgb, f, optionen, meldung);
    // Closing flushes buffered data and can still fail. The file is closed in either case, and an
    // earlier libjpeg message takes precedence.
    if (std::fclose(f) != 0 && gut) {
        gut = false;
        fehler = "cannot write " + datei;
    } else if (!gut) {
        fehler = datei + ": " + meldung;
    }
    if (!gut) {
        std::remove(datei.c_str());
    }
    return gut;
}

} // namespace wendaro::bilder
