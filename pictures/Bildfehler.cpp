#include "pictures/Bildfehler.h"

namespace wendaro {

EJPEG::EJPEG(int code) : Fehler("JPEG-Fehler #" + std::to_string(code)), code_(code) {}

EFOpenError OeffnenFehler(const std::string& name) {
    // 0xF6 is "ö" in Windows-1252.
    return EFOpenError("Datei " + name +
                       " kann nicht ge\xF6"
                       "ffnet werden");
}

EReadError LeseFehler() {
    return EReadError("Stream-Lesefehler");
}

} // namespace wendaro
