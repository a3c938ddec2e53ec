#include "Boden.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <memory>

#include <jpeglib.h>

namespace wendaro::bench {

namespace {

struct Fehler {
    jpeg_error_mgr pub;
    std::jmp_buf sprung;
};

extern "C" {
static void fehlerAusgang(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<Fehler*>(cinfo->err)->sprung, 1);
}
static void meldungVerwerfen(j_common_ptr, int) {}
}

// Plain C data between setjmp and longjmp: the buffer is owned by the caller.
bool dekodiere(jpeg_decompress_struct& cinfo, Fehler& fehler,
               const std::vector<unsigned char>& daten, std::unique_ptr<unsigned char[]>& puffer,
               BodenErgebnis& ergebnis) {
    if (setjmp(fehler.sprung)) {
        return false;
    }
    jpeg_mem_src(&cinfo, daten.data(), static_cast<unsigned long>(daten.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    cinfo.dct_method = JDCT_FLOAT;
    cinfo.do_fancy_upsampling = TRUE;
    cinfo.do_block_smoothing = TRUE;
    cinfo.buffered_image = FALSE;
    if (cinfo.jpeg_color_space == JCS_GRAYSCALE) {
        cinfo.out_color_space = JCS_GRAYSCALE;
        cinfo.quantize_colors = TRUE;
        cinfo.desired_number_of_colors = 236;
        cinfo.two_pass_quantize = FALSE;
        cinfo.dither_mode = JDITHER_FS;
    } else {
        cinfo.out_color_space = JCS_RGB;
        cinfo.quantize_colors = FALSE;
    }
    jpeg_start_decompress(&cinfo);
    ergebnis.breite = int(cinfo.output_width);
    ergebnis.hoehe = int(cinfo.output_height);
    const std::size_t schritt = std::size_t(cinfo.output_width) * cinfo.output_components;
    // Uninitialised: the decoder writes every byte of every row.
    puffer.reset(new unsigned char[schritt * cinfo.output_height]);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW zeile = puffer.get() + schritt * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &zeile, 1);
    }
    ergebnis.zeilen = int(cinfo.output_scanline);
    jpeg_finish_decompress(&cinfo);
    return true;
}

} // namespace

BodenErgebnis DekodiereBoden(const std::vector<unsigned char>& daten) {
    jpeg_decompress_struct cinfo{};
    Fehler fehler{};
    cinfo.err = jpeg_std_error(&fehler.pub);
    fehler.pub.error_exit = fehlerAusgang;
    fehler.pub.emit_message = meldungVerwerfen;
    jpeg_create_decompress(&cinfo);
    std::unique_ptr<unsigned char[]> puffer;
    BodenErgebnis ergebnis;
    if (!dekodiere(cinfo, fehler, daten, puffer, ergebnis)) {
        ergebnis.zeilen = 0;
    }
    jpeg_destroy_decompress(&cinfo);
    if (puffer && ergebnis.zeilen > 0) {
        ergebnis.pruefsumme = puffer[std::size_t(ergebnis.zeilen) * ergebnis.breite - 1];
    }
    return ergebnis;
}

} // namespace wendaro::bench
