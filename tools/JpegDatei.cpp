#include "JpegDatei.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace wendaro::bilder {

namespace {

// libjpeg reports errors by calling error_exit, which must not return. We jump back to the
// writer, so nothing unwinds through the library's C frames.
struct Fehlerfalle {
    jpeg_error_mgr mgr;
    std::jmp_buf sprung;
    char meldung[JMSG_LENGTH_MAX];
};

void FehlerAus(j_common_ptr cinfo) {
    auto* falle = reinterpret_cast<Fehlerfalle*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, falle->meldung);
    std::longjmp(falle->sprung, 1);
}

// Only plain data lives in this frame, so the long jump skips no destructor.
bool Komprimiere(const QImage& rgb, std::FILE* datei, const JpegOptionen& optionen,
                 Fehlerfalle& falle) {
    jpeg_compress_struct cinfo;
    cinfo.err = jpeg_std_error(&falle.mgr);
    falle.mgr.error_exit = FehlerAus;
    if (setjmp(falle.sprung)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, datei);

    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, optionen.qualitaet, TRUE);
    for (int i = 0; i < cinfo.num_components; ++i) {
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    cinfo.optimize_coding = TRUE;
    cinfo.restart_interval = optionen.restartIntervall;

    jpeg_start_compress(&cinfo, TRUE);
    for (const auto& segment : optionen.segmente) {
        jpeg_write_marker(&cinfo, segment.marker, segment.daten.data(),
                          static_cast<unsigned int>(segment.daten.size()));
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg only reads the rows it is given.
        auto* zeile =
            const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &zeile, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

bool SchreibeJpeg(const QImage& bild, const std::string& datei, const JpegOptionen& optionen,
                  std::string& fehler) {
    for (const auto& segment : optionen.segmente) {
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
    Fehlerfalle falle{};
    bool gut = Komprimiere(rgb, f, optionen, falle);
    if (std::fclose(f) != 0 && gut) {
        gut = false;
        fehler = "cannot write " + datei;
    } else if (!gut) {
        fehler = datei + ": " + falle.meldung;
    }
    if (!gut) {
        std::remove(datei.c_str());
    }
    return gut;
}

} // namespace wendaro::bilder
