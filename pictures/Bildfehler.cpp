#include "pictures/Bildfehler.h"

#include "base/Texte.h"

namespace wendaro {

EJPEG::EJPEG(int code) : Fehler(texte::kJpegFehler + std::to_string(code)), code_(code) {}

EFOpenError OeffnenFehler(const std::string& name) {
    return EFOpenError(texte::kDateiVor + name + texte::kDateiNach);
}

EReadError LeseFehler() {
    return EReadError(texte::kStreamLesefehler);
}

} // namespace wendaro
