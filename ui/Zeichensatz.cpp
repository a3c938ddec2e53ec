#include "ui/Zeichensatz.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace wendaro {

QString ZuQt(const std::string& cp1252) {
    QStringDecoder decoder("windows-1252");
    return decoder.decode(QByteArrayView(cp1252.data(), static_cast<qsizetype>(cp1252.size())));
}

std::string VonQt(const QString& text) {
    QStringEncoder encoder("windows-1252");
    const QByteArray bytes = encoder.encode(text);
    const QList<uint> zeichen = text.toUcs4();
    std::string ergebnis(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!encoder.hasError()) {
        return ergebnis;
    }
    // The codec marks what it cannot encode with SUB (0x1A); Windows-1252 has one byte for each
    // character, so position by position we can tell a real SUB from a substitute.
    const std::size_t n = std::min(ergebnis.size(), static_cast<std::size_t>(zeichen.size()));
    for (std::size_t i = 0; i < n; ++i) {
        if (ergebnis[i] == '\x1A' && zeichen[static_cast<qsizetype>(i)] != 0x1A) {
            ergebnis[i] = '?';
        }
    }
    return ergebnis;
}

} // namespace wendaro
