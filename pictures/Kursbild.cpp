#include "Kursbild.h"

#include "Fehler.h"
#include "KursbildTestzugang.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstdio> // jpeglib.h needs FILE
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <jerror.h>
#include <jpeglib.h>

// Resources of a static library are registered by name from the global namespace.
static void RegistriereEntwurfsbild() {
    Q_INIT_RESOURCE(entwurfsbild);
}

namespace wendaro {

namespace {

// What the program is willing to spend on one picture. The turn pictures are 150 x 150 and a
// few kilobytes, but a header may declare up to 65500 x 65500 pixels with almost no data, and the
// library decodes such a file without complaint: held whole that would be more than 12 GB, and
// even the sizes that fit in memory take seconds to decode, all of it inside the window's paint.
// So the first drawing refuses a picture of more than 4 megapixels (2048 x 2048; a few tenths
// of a second at worst here) before it makes the bitmap, with the library's out-of-memory code;
// the load still reads its header. A progressive file may also repeat scans over the whole
// picture, each costing a pass over all its blocks; real files have about ten, so more than 100
// fail the decoding. A file too large to hold cannot be read at all ("Stream-Lesefehler"), and
// the library reports when its whole-image buffers would exceed their share.
constexpr qint64 kMaxDateiBytes = qint64{256} << 20;   // bytes of one file held in memory
constexpr qint64 kMaxPixel = qint64{2048} * 2048;      // pixels of one decoded picture
constexpr int kMaxScans = 100;                         // scans of one progressive file
constexpr long kMaxBibliothekBytes = long{1024} << 20; // the library's whole-image buffers
constexpr int kFarben = 236;                           // palette size at 8 bits per pixel

// Colour pictures are decoded straight into the layout of Qt's RGB32 (0xffRRGGBB in native byte
// order), the window's own pixel format: every drawing is then a plain copy of the rows, where
// 24-bit rows had to be converted again in every paint. The library sets the fourth byte to 0xff.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kFarbeWieQt = JCS_EXT_BGRA;
#else
constexpr J_COLOR_SPACE kFarbeWieQt = JCS_EXT_ARGB;
#endif

int bildschirmTiefe = 24;

// Test access: fail every decoding after this many rows (negative: never).
int fehlerNachZeilen = -1;
int fehlerCode = 0;

const std::array<std::int32_t, 7> kDrehungen = {60, 90, 120, 150, 180, 270, 450};

EFOpenError OeffnenFehler(const std::string& name) {
    return EFOpenError("Datei " + name +
                       " kann nicht ge\xF6"
                       "ffnet werden");
}

EReadError LeseFehler() {
    return EReadError("Stream-Lesefehler");
}

// Closes the file on every way out of the load.
class Dateideskriptor {
public:
    explicit Dateideskriptor(int fd) : fd_(fd) {}
    ~Dateideskriptor() { Schliesse(); }
    Dateideskriptor(const Dateideskriptor&) = delete;
    Dateideskriptor& operator=(const Dateideskriptor&) = delete;

    void Schliesse() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

private:
    int fd_;
};

// ---- The JPEG library ------------------------------------------------------------------------
//
// The library reports an error by calling error_exit, which must not return. Ours jumps back to
// the setjmp of the small function below that made the library call. Those functions hold only
// plain C data, so the jump skips no destructor; they return a flag, and the C++ caller throws
// afterwards, well away from the library's frames.

struct Fehlerverwalter {
    jpeg_error_mgr pub; // first, so that the library's pointer to it is a pointer to us
    std::jmp_buf sprung;
    int code;
};

// Plain data only: it is zero-initialised, and jpeg_destroy_decompress on it is harmless even if
// jpeg_create_decompress never ran.
struct Dekoder {
    jpeg_decompress_struct cinfo;
    Fehlerverwalter fehler;
    jpeg_progress_mgr fortschritt;
};

extern "C" {

static void FehlerAusgang(j_common_ptr cinfo) {
    auto* fehler = reinterpret_cast<Fehlerverwalter*>(cinfo->err);
    fehler->code = cinfo->err->msg_code;
    std::longjmp(fehler->sprung, 1);
}

// Warnings (damaged data, data ending early) and trace messages reach nobody.
static void MeldungVerwerfen(j_common_ptr, int) {}
static void AusgabeVerwerfen(j_common_ptr) {}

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

// Owns a decoder for one header read or one decoding and releases it on every path (releasing
// raises no library error, so it needs no jump target).
class DekoderHalter {
public:
    DekoderHalter() {
        std::memset(&d_, 0, sizeof d_);
        d_.cinfo.err = jpeg_std_error(&d_.fehler.pub);
        d_.fehler.pub.error_exit = FehlerAusgang;
        d_.fehler.pub.emit_message = MeldungVerwerfen;
        d_.fehler.pub.output_message = AusgabeVerwerfen;
        d_.fortschritt.progress_monitor = ZaehleScans;
    }
    ~DekoderHalter() { jpeg_destroy_decompress(&d_.cinfo); }
    DekoderHalter(const DekoderHalter&) = delete;
    DekoderHalter& operator=(const DekoderHalter&) = delete;

    Dekoder* operator->() { return &d_; }
    Dekoder* Get() { return &d_; }
    int Code() const { return d_.fehler.code; }

private:
    Dekoder d_;
};

// Creates the decoder on the bytes in memory and reads the header up to the first scan. An empty
// buffer fails at once (the library refuses a memory source of 0 bytes).
bool LiesKopfC(Dekoder* d, const unsigned char* daten, unsigned long laenge) {
    if (setjmp(d->fehler.sprung)) {
        return false;
    }
    jpeg_create_decompress(&d->cinfo);
    d->cinfo.progress = &d->fortschritt; // jpeg_create_decompress clears it
    jpeg_mem_src(&d->cinfo, daten, laenge);
    jpeg_read_header(&d->cinfo, TRUE);
    return true;
}

// Header, decoding settings and output size. Greyscale output is always reduced to 236 greys;
// colour only for displays of 8 bits or fewer, then with the two-pass quantiser.
bool BereiteVorC(Dekoder* d, const unsigned char* daten, unsigned long laenge,
                 bool farbenReduzieren) {
    if (!LiesKopfC(d, daten, laenge)) {
        return false;
    }
    if (setjmp(d->fehler.sprung)) {
        return false;
    }
    j_decompress_ptr cinfo = &d->cinfo;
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
    } else {
        if (farbenReduzieren) {
            cinfo->out_color_space = JCS_RGB; // the quantisers take three components
            cinfo->quantize_colors = TRUE;
            cinfo->desired_number_of_colors = kFarben;
            cinfo->two_pass_quantize = TRUE;
            cinfo->dither_mode = JDITHER_FS;
        } else {
            cinfo->out_color_space = kFarbeWieQt;
            cinfo->quantize_colors = FALSE;
        }
    }
    jpeg_calc_output_dimensions(cinfo);
    return true;
}

// Starts the decompression; a progressive file is read through all its scans here, and the
// two-pass quantiser chooses its colours here.
bool StarteC(Dekoder* d) {
    if (setjmp(d->fehler.sprung)) {
        return false;
    }
    jpeg_start_decompress(&d->cinfo);
    return true;
}

// Decodes the rows from the top straight into the bitmap, then finishes, which reads on to the
// end of the image. The rows done are in cinfo.output_scanline, also after a failure.
bool LiesZeilenC(Dekoder* d, unsigned char* basis, std::ptrdiff_t schritt) {
    if (setjmp(d->fehler.sprung)) {
        return false;
    }
    j_decompress_ptr cinfo = &d->cinfo;
    while (cinfo->output_scanline < cinfo->output_height) {
        if (fehlerNachZeilen >= 0 && cinfo->output_scanline == JDIMENSION(fehlerNachZeilen)) {
            cinfo->err->msg_code = fehlerCode;
            (*cinfo->err->error_exit)(reinterpret_cast<j_common_ptr>(cinfo));
        }
        JSAMPROW zeile = basis + std::ptrdiff_t(cinfo->output_scanline) * schritt;
        if (jpeg_read_scanlines(cinfo, &zeile, 1) != 1) {
            break; // cannot happen with a memory source; finishing then reports the shortfall
        }
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

// The palette entry closest to white, which is what a palette display shows for white. With 236
// greys that is white itself; the two-pass quantiser averages the colours it groups, so even a
// picture on a white ground may get only a near-white.
int NaechstesWeiss(const QList<QRgb>& palette) {
    int beste = 0;
    int besterAbstand = -1;
    for (int i = 0; i < palette.size(); ++i) {
        const int r = 255 - qRed(palette[i]);
        const int g = 255 - qGreen(palette[i]);
        const int b = 255 - qBlue(palette[i]);
        const int abstand = r * r + g * g + b * b;
        if (besterAbstand < 0 || abstand < besterAbstand) {
            beste = i;
            besterAbstand = abstand;
        }
    }
    return beste;
}

} // namespace

std::string KursbildDatei(std::int32_t grad, const std::string& richtung) {
    if (richtung != "rechts" && richtung != "links") {
        return {};
    }
    if (std::find(kDrehungen.begin(), kDrehungen.end(), grad) == kDrehungen.end()) {
        return {};
    }
    return "img/" + std::to_string(grad) + "-" + richtung + ".jpg";
}

void SetzeBildschirmTiefe(int bitsProPixel) {
    bildschirmTiefe = bitsProPixel;
}

int BildschirmTiefe() {
    return bildschirmTiefe;
}

namespace testzugang {

void SetzeDekodierFehler(int zeilen, int code) {
    fehlerNachZeilen = zeilen;
    fehlerCode = code;
}

} // namespace testzugang

std::unique_ptr<JpegBild> JpegBild::AusDatei(const std::string& name) {
    if (name.find('\0') != std::string::npos) {
        throw OeffnenFehler(name);
    }
    // Non-blocking, so that a FIFO under the name cannot hang the program before fstat turns it
    // away; no controlling terminal from a terminal device either.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        throw OeffnenFehler(name);
    }
    Dateideskriptor datei(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        throw OeffnenFehler(name);
    }
    if (info.st_size > kMaxDateiBytes) {
        throw LeseFehler();
    }

    std::vector<unsigned char> daten;
    try {
        daten.resize(std::size_t(info.st_size));
    } catch (const std::bad_alloc&) {
        throw LeseFehler();
    }
    std::size_t gelesen = 0;
    while (gelesen < daten.size()) {
        const ssize_t n = ::read(fd, daten.data() + gelesen, daten.size() - gelesen);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            throw LeseFehler(); // the file ended before its size, or could not be read
        }
        gelesen += std::size_t(n);
    }
    datei.Schliesse();
    return AusDaten(std::move(daten));
}

std::unique_ptr<JpegBild> JpegBild::AusDaten(std::vector<unsigned char> daten) {
    std::unique_ptr<JpegBild> bild(new JpegBild);
    bild->daten_ = std::move(daten);
    bild->LiesKopf();
    return bild;
}

void JpegBild::LiesKopf() {
    if (daten_.empty()) {
        return; // an empty file loads; it fails when it is first drawn
    }
    DekoderHalter d;
    if (!LiesKopfC(d.Get(), daten_.data(), static_cast<unsigned long>(daten_.size()))) {
        throw EJPEG(d.Code());
    }
    breite_ = int(d->cinfo.image_width);
    hoehe_ = int(d->cinfo.image_height);
    graustufen_ = d->cinfo.jpeg_color_space == JCS_GRAYSCALE;
    progressiv_ = d->cinfo.progressive_mode != FALSE;
}

void JpegBild::Dekodiere() {
    if (dekodiert_) {
        return;
    }
    dekodiert_ = true;
    if (const std::optional<int> code = DekodiereInBitmap()) {
        throw EJPEG(*code);
    }
}

std::optional<int> JpegBild::DekodiereInBitmap() {
    // The bitmap comes first, from the header read at the load (full scale: the output has the
    // picture's size), white throughout. An 8-bit bitmap gets a white one-entry palette until the
    // decoder's colour map is known. An empty file has no size and gets an empty bitmap.
    const bool farbenReduzieren = bildschirmTiefe <= 8;
    const bool indiziert = graustufen_ || farbenReduzieren;
    if (breite_ > 0 && hoehe_ > 0) {
        if (qint64(breite_) * hoehe_ > kMaxPixel) {
            return int(JERR_OUT_OF_MEMORY);
        }
        try {
            bitmap_ =
                QImage(breite_, hoehe_, indiziert ? QImage::Format_Indexed8 : QImage::Format_RGB32);
        } catch (const std::bad_alloc&) {
            bitmap_ = QImage();
        }
        if (bitmap_.isNull()) {
            return int(JERR_OUT_OF_MEMORY);
        }
        if (indiziert) {
            bitmap_.setColorTable({qRgb(255, 255, 255)});
            bitmap_.fill(0);
        } else {
            bitmap_.fill(Qt::white);
        }
    }
    bitmapAngelegt_ = true;

    DekoderHalter d;
    if (!BereiteVorC(d.Get(), daten_.data(), static_cast<unsigned long>(daten_.size()),
                     farbenReduzieren)) {
        return d.Code();
    }
    // Both sizes come from the same header, so this never fires; it guards the rows we write.
    const j_decompress_ptr cinfo = &d->cinfo;
    if (int(cinfo->output_width) != bitmap_.width() ||
        int(cinfo->output_height) != bitmap_.height() ||
        cinfo->output_components != (indiziert ? 1 : 4)) {
        return int(JERR_WIDTH_OVERFLOW);
    }

    if (!StarteC(d.Get())) {
        return d.Code();
    }
    if (indiziert) {
        // The decoder's colour map: one component of greys, or red, green and blue.
        const bool grau = cinfo->out_color_components == 1;
        QList<QRgb> palette;
        palette.reserve(cinfo->actual_number_of_colors);
        for (int i = 0; i < cinfo->actual_number_of_colors; ++i) {
            const int r = cinfo->colormap[0][i];
            palette.append(grau ? qRgb(r, r, r)
                                : qRgb(r, cinfo->colormap[1][i], cinfo->colormap[2][i]));
        }
        bitmap_.setColorTable(palette);
        bitmap_.fill(uint(NaechstesWeiss(palette)));
    }

    // bits() on our own unshared image hands out its memory without a copy.
    unsigned char* basis = bitmap_.bits();
    const std::ptrdiff_t schritt = bitmap_.bytesPerLine();
    const bool fertig = LiesZeilenC(d.Get(), basis, schritt);
    zeilen_ = int(cinfo->output_scanline);
    return fertig ? std::nullopt : std::optional<int>(d.Code());
}

void JpegBild::Zeichne(QPainter& painter) {
    if (!dekodiert_) {
        Dekodiere();
    }
    if (bitmapAngelegt_ && zeilen_ > 0) {
        painter.drawImage(QPoint(0, 0), bitmap_);
    }
}

Bildhalter::Bildhalter() {
    RegistriereEntwurfsbild();
    const QString name = QStringLiteral(":/wendaro/Entwurfsbild.jpg");
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly)) {
        throw OeffnenFehler(name.toStdString());
    }
    const QByteArray daten = datei.readAll();
    bild_ = JpegBild::AusDaten(std::vector<unsigned char>(daten.begin(), daten.end()));
}

Bildhalter::~Bildhalter() = default;

void Bildhalter::LadeDatei(const std::string& name) {
    std::unique_ptr<JpegBild> neu = JpegBild::AusDatei(name);
    bild_ = std::move(neu);
}

void Bildhalter::Zeichne(QPainter& painter) {
    if (bild_) {
        bild_->Zeichne(painter);
    }
}

} // namespace wendaro
