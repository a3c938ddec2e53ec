#include "pictures/Jpeg.h"

#include <cstring>

#include <jerror.h>

namespace wendaro::jpeg {

namespace {

// A progressive file may repeat scans over the whole picture, each costing a pass over all its
// blocks; real files have about ten, so more than this fails the decoding.
constexpr int kMaxScans = 100;
// The library's own whole-image buffers, beyond which it reports an error.
constexpr long kMaxBibliothekBytes = long{1024} << 20;
// Palette size of a reduced picture.
constexpr int kFarben = 236;

// 0xffRRGGBB words in native byte order, as both front ends draw them: every drawing is then a
// plain copy of the rows. The library sets the fourth byte to 0xff.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
constexpr J_COLOR_SPACE kFarbeWort = JCS_EXT_ARGB;
#else
constexpr J_COLOR_SPACE kFarbeWort = JCS_EXT_BGRA;
#endif

extern "C" {

static void FehlerAusgang(j_common_ptr cinfo) {
    auto* falle = reinterpret_cast<Falle*>(cinfo->err);
    falle->code = cinfo->err->msg_code;
    std::longjmp(falle->sprung, 1);
}

static void MeldungVerwerfen(j_common_ptr, int) {}
static void AusgabeVerwerfen(j_common_ptr) {}
static void TextVerwerfen(j_common_ptr, char* puffer) {
    puffer[0] = '\0';
}
// As the library's own: a new picture starts without the last one's message.
static void FalleZuruecksetzen(j_common_ptr cinfo) {
    cinfo->err->num_warnings = 0;
    cinfo->err->msg_code = 0;
}

// Called by the library as it reads the input: ends a decoding that has read too many scans,
// through the same error path as a fault of the library.
static void ZaehleScans(j_common_ptr cinfo) {
    if (cinfo->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans) {
        cinfo->err->msg_code = JERR_BAD_PROGRESSION;
        (*cinfo->err->error_exit)(cinfo);
    }
}
}

} // namespace

jpeg_error_mgr* StelleFalle(Falle& falle) {
    // Every routine our own, with no messages' texts: the library's default manager would bring
    // its table of texts and a formatter along, which nothing here shows (the box says the code).
    std::memset(&falle, 0, sizeof falle);
    falle.pub.error_exit = FehlerAusgang;
    falle.pub.emit_message = MeldungVerwerfen;
    falle.pub.output_message = AusgabeVerwerfen;
    falle.pub.format_message = TextVerwerfen;
    falle.pub.reset_error_mgr = FalleZuruecksetzen;
    falle.code = -1;
    return &falle.pub;
}

bool UnterFalle(Falle& falle, void (*schritt)(void*), void* kontext) {
    if (setjmp(falle.sprung)) {
        return false;
    }
    schritt(kontext);
    return true;
}

// ---- Decoding -------------------------------------------------------------------------------

// Plain data only: zero-initialised, so that jpeg_destroy_decompress is harmless even if
// jpeg_create_decompress never ran.
Leser::Leser() {
    std::memset(&cinfo_, 0, sizeof cinfo_);
    std::memset(&fortschritt_, 0, sizeof fortschritt_);
    cinfo_.err = StelleFalle(falle_);
    fortschritt_.progress_monitor = ZaehleScans;
}

Leser::~Leser() {
    jpeg_destroy_decompress(&cinfo_);
}

bool Leser::LiesKopf(const unsigned char* daten, std::size_t laenge,
                     std::initializer_list<int> segmente) {
    auto schritt = [&] {
        jpeg_create_decompress(&cinfo_);
        cinfo_.progress = &fortschritt_; // jpeg_create_decompress clears it
        for (int marker : segmente) {
            jpeg_save_markers(&cinfo_, marker, 0xffff);
        }
        jpeg_mem_src(&cinfo_, daten, static_cast<unsigned long>(laenge));
        jpeg_read_header(&cinfo_, TRUE);
    };
    return UnterFalle(falle_, schritt);
}

bool Leser::StelleEin(Ausgabe ausgabe) {
    auto schritt = [&] {
        j_decompress_ptr cinfo = &cinfo_;
        cinfo->mem->max_memory_to_use = kMaxBibliothekBytes;
        cinfo->scale_num = 1;
        cinfo->scale_denom = 1;
        cinfo->dct_method = JDCT_FLOAT;
        cinfo->do_fancy_upsampling = TRUE;
        cinfo->do_block_smoothing = TRUE;
        cinfo->buffered_image = FALSE;
        if (cinfo->jpeg_color_space == JCS_GRAYSCALE) {
            cinfo->out_color_space = JCS_GRAYSCALE;
            cinfo->quantize_colors = TRUE;
            cinfo->desired_number_of_colors = kFarben;
            cinfo->two_pass_quantize = FALSE;
            cinfo->dither_mode = JDITHER_FS;
        } else if (ausgabe == Ausgabe::Palette) {
            cinfo->out_color_space = JCS_RGB; // the quantisers take three components
            cinfo->quantize_colors = TRUE;
            cinfo->desired_number_of_colors = kFarben;
            cinfo->two_pass_quantize = TRUE;
            cinfo->dither_mode = JDITHER_FS;
        } else {
            cinfo->out_color_space = ausgabe == Ausgabe::Rgb ? JCS_RGB : kFarbeWort;
            cinfo->quantize_colors = FALSE;
        }
        jpeg_calc_output_dimensions(cinfo);
    };
    return UnterFalle(falle_, schritt);
}

bool Leser::Starte() {
    auto schritt = [&] { jpeg_start_decompress(&cinfo_); };
    return UnterFalle(falle_, schritt);
}

bool Leser::LiesZeilen(unsigned char* basis, std::ptrdiff_t schritt, JDIMENSION bis) {
    auto lauf = [&] {
        j_decompress_ptr cinfo = &cinfo_;
        const JDIMENSION ende = bis < cinfo->output_height ? bis : cinfo->output_height;
        while (cinfo->output_scanline < ende) {
            JSAMPROW zeile = basis + std::ptrdiff_t(cinfo->output_scanline) * schritt;
            if (jpeg_read_scanlines(cinfo, &zeile, 1) != 1) {
                break; // cannot happen with a memory source; finishing then reports the shortfall
            }
        }
        if (ende == cinfo->output_height) {
            jpeg_finish_decompress(cinfo);
        }
    };
    return UnterFalle(falle_, lauf);
}

// ---- Compressing ----------------------------------------------------------------------------

Schreiber::Schreiber() {
    std::memset(&cinfo_, 0, sizeof cinfo_);
    cinfo_.err = StelleFalle(falle_);
}

Schreiber::~Schreiber() {
    jpeg_destroy_compress(&cinfo_);
}

std::string Schreiber::Meldung() {
    char text[JMSG_LENGTH_MAX] = {};
    (*falle_.pub.format_message)(reinterpret_cast<j_common_ptr>(&cinfo_), text);
    return text;
}

} // namespace wendaro::jpeg
