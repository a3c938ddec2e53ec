// Draws the fourteen turn pictures, the design-time picture and the program icon into a source
// tree: wendaro_bilder <source folder>. The output is kept in the repository, so building the
// program never runs this.

#include "base/Texte.h"
#include "base/Wendungen.h"
#include "pictures/Kursbilddatei.h"
#include "tools/JpegDatei.h"
#include "tools/Symbol.h"
#include "tools/Wendebild.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <jpeglib.h>

using namespace wendaro::bilder;

namespace {

std::vector<unsigned char> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

void Haenge(std::vector<unsigned char>& daten, std::initializer_list<int> bytes) {
    for (int b : bytes) {
        daten.push_back(static_cast<unsigned char>(b));
    }
}

// EXIF: a little-endian TIFF header and one IFD holding the orientation "as stored".
JpegSegment Exif() {
    std::vector<unsigned char> d = Bytes(std::string_view("Exif\0\0", 6));
    Haenge(d, {'I', 'I', 0x2a, 0x00, 0x08, 0x00, 0x00, 0x00}); // byte order, 42, IFD at 8
    Haenge(d, {0x01, 0x00});                                   // one entry
    Haenge(d, {0x12, 0x01, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});
    Haenge(d, {0x00, 0x00, 0x00, 0x00}); // no further IFD
    return {JPEG_APP0 + 1, d};
}

// An image editor's APP13: one 8BIM resolution resource, 72 dpi both ways.
JpegSegment Photoshop() {
    std::vector<unsigned char> d = Bytes(std::string_view("Photoshop 3.0\0", 14));
    Haenge(d, {'8', 'B', 'I', 'M', 0x03, 0xed, 0x00, 0x00}); // resource 0x03ED, empty name
    Haenge(d, {0x00, 0x00, 0x00, 0x10});                     // 16 bytes follow
    Haenge(d, {0x00, 0x48, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
    Haenge(d, {0x00, 0x48, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
    return {JPEG_APP0 + 13, d};
}

JpegSegment Xmp() {
    std::vector<unsigned char> d = Bytes(std::string_view("http://ns.adobe.com/xap/1.0/\0", 29));
    const std::string paket =
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "  <rdf:Description rdf:about=\"\"\n"
        "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
        "    xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\"\n"
        "    tiff:Orientation=\"1\">\n"
        "   <dc:title><rdf:Alt><rdf:li "
        "xml:lang=\"x-default\">Kursbild</rdf:li></rdf:Alt></dc:title>\n"
        "  </rdf:Description>\n"
        " </rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end=\"w\"?>";
    d.insert(d.end(), paket.begin(), paket.end());
    return {JPEG_APP0 + 1, d};
}

bool Jpeg(const QImage& bild, const QString& datei, const JpegOptionen& optionen) {
    std::string fehler;
    if (!SchreibeJpeg(bild, QFile::encodeName(datei).toStdString(), optionen, fehler)) {
        std::fprintf(stderr, "wendaro_bilder: %s\n", fehler.c_str());
        return false;
    }
    std::printf("%s\n", qPrintable(datei));
    return true;
}

bool Png(const QImage& bild, const QString& datei) {
    if (!bild.save(datei, "PNG")) {
        std::fprintf(stderr, "wendaro_bilder: cannot write %s\n", qPrintable(datei));
        return false;
    }
    std::printf("%s\n", qPrintable(datei));
    return true;
}

bool Text(const std::string& text, const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !f.flush()) {
        std::fprintf(stderr, "wendaro_bilder: cannot write %s\n", qPrintable(datei));
        return false;
    }
    std::printf("%s\n", qPrintable(datei));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wendaro_bilder <source folder>\n");
        return 2;
    }
    // Painting on a QImage needs no application object: no text is drawn.
    const QDir quelle(QFile::decodeName(argv[1]));
    for (const char* ordner : {"img", "pictures", "ui/icons"}) {
        if (!quelle.mkpath(QString::fromLatin1(ordner))) {
            std::fprintf(stderr, "wendaro_bilder: cannot create %s\n", ordner);
            return 1;
        }
    }

    bool gut = true;
    for (int grad : wendaro::kWendungen) {
        for (bool rechts : {true, false}) {
            // The program's own file name for the turn.
            const char* richtung = rechts ? wendaro::texte::kRechts : wendaro::texte::kLinks;
            const QString name = QString::fromStdString(wendaro::KursbildDatei(grad, richtung));
            gut = Jpeg(ZeichneWendebild(grad, rechts), quelle.filePath(name), {}) && gut;
        }
    }

    // Restart markers every 19 MCUs, one per row of 8x8 blocks at 150 pixels, and the metadata
    // that image editors leave behind, which a reader has to skip.
    JpegOptionen entwurf;
    entwurf.qualitaet = 95;
    entwurf.restartIntervall = 19;
    entwurf.segmente = {Exif(), Photoshop(), Xmp()};
    gut = Jpeg(ZeichneEntwurfsbild(), quelle.filePath("pictures/Entwurfsbild.jpg"), entwurf) && gut;

    for (int groesse : SymbolGroessen) {
        gut = Png(ZeichneSymbol(groesse),
                  quelle.filePath(QStringLiteral("ui/icons/wendaro-%1.png").arg(groesse))) &&
              gut;
    }
    gut = Text(SymbolAlsSvg(), quelle.filePath("ui/icons/wendaro.svg")) && gut;
    return gut ? 0 : 1;
}
