// Build step: turns the icon's PNG files into a header of their pixels, so that the program makes
// its icon from pixels in memory and reads no image file at start-up (reading one makes Qt load
// its image format plugins).
//
//   wendaro_symbolpixel OUTPUT.h ICON.png...
//
// Each picture is written as Qt's ARGB32 (0xAARRGGBB, not premultiplied), exactly as Qt reads
// the PNG, so the icon built from the header is the icon built from the file.

#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.h ICON.png...\n", argv[0]);
        return 2;
    }
    QByteArray text = "// Made by wendaro_symbolpixel from the icon's PNG files at build time.\n"
                      "#pragma once\n\n#include <cstdint>\n\nnamespace wendaro::symbol {\n\n";
    QByteArray liste;
    for (int i = 2; i < argc; ++i) {
        const QImage gelesen(QString::fromLocal8Bit(argv[i]));
        if (gelesen.isNull() || gelesen.width() != gelesen.height()) {
            std::fprintf(stderr, "%s: not a square picture\n", argv[i]);
            return 1;
        }
        const QImage bild = gelesen.convertToFormat(QImage::Format_ARGB32);
        const int n = bild.width();
        text += "inline constexpr std::uint32_t kPixel" + QByteArray::number(n) + "[] = {";
        for (int y = 0; y < n; ++y) {
            const auto* zeile = reinterpret_cast<const quint32*>(bild.constScanLine(y));
            for (int x = 0; x < n; ++x) {
                text += (x % 8 == 0 ? "\n    0x" : " 0x") +
                        QByteArray::number(zeile[x], 16).rightJustified(8, '0') + ',';
            }
        }
        text += "\n};\n\n";
        liste += "    {" + QByteArray::number(n) + ", kPixel" + QByteArray::number(n) + "},\n";
    }
    text += "struct Bild {\n    int groesse;\n    const std::uint32_t* pixel;\n};\n\n"
            "inline constexpr Bild kBilder[] = {\n" +
            liste + "};\n\n} // namespace wendaro::symbol\n";

    QFile aus(QString::fromLocal8Bit(argv[1]));
    if (!aus.open(QIODevice::WriteOnly | QIODevice::Truncate) || aus.write(text) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
