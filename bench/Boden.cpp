/*
 * Loads a JPEG in two steps: liesDatei fills daten_ with the whole file, then Lade decodes it from
 * that memory straight into bitmap_. Both buffers outlive the call, so a later picture of the same
 * size and format reuses them. After a false result bitmap_ may still hold the previous picture or
 * a partial one.
 */
#include "bench/Boden.h"

#include "pictures/Jpeg.h"

#include <QList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wendaro::bench {

namespace {

bool liesDatei(const char* name, std::vector<unsigned char>& daten) {
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    bool gut = ::fstat(fd, &info) == 0;
    if (gut) {
        daten.resize(std::size_t(info.st_size));
        // A read that returns fewer bytes than fstat announced counts as a failure.
        gut = ::read(fd, daten.data(), daten.size()) == ssize_t(daten.size());
    }
    ::close(fd);
    return gut && !daten.empty();
}

} // namespace

bool Boden::Lade(const char* datei) {
    if (!liesDatei(datei, daten_)) {
        return false;
    }
    // The program's decoding settings and output for a display of more than 8 bits per pixel.
    jpeg::Leser leser;
    const jpeg_decompress_struct& cinfo = leser.Info();
    if (!leser.LiesKopf(daten_.data(), daten_.size()) ||
        !leser.StelleEin(jpeg::Ausgabe::Bildschirm) || !leser.Starte()) {
        return false;
    }
    const QImage::Format format =
        cinfo.output_components == 1 ? QImage::Format_Indexed8 : QImage::Format_RGB32;
    const QSize groesse(int(cinfo.output_width), int(cinfo.output_height));
    if (bitmap_.size() != groesse || bitmap_.format() != format) {
        bitmap_ = QImage(groesse, format);
    }
    if (cinfo.quantize_colors) {
        QList<QRgb> palette(cinfo.actual_number_of_colors);
        for (int i = 0; i < cinfo.actual_number_of_colors; ++i) {
            // The output has one component here, so colormap[0] is the only row; repeating its
            // value in red, green and blue makes a grey.
            palette[i] = qRgb(cinfo.colormap[0][i], cinfo.colormap[0][i], cinfo.colormap[0][i]);
        }
        bitmap_.setColorTable(palette);
    }
    // The stride comes from QImage because it pads rows to 4 bytes: 150 pixels of Indexed8 take
    // 152 bytes.
    return leser.LiesZeilen(bitmap_.bits(), bitmap_.bytesPerLine());
}

} // namespace wendaro::bench
