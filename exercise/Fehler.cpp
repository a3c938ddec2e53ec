#include "Fehler.h"

#include <string>

namespace wendaro {

EJPEG::EJPEG(int code) : Fehler("JPEG-Fehler #" + std::to_string(code)), code_(code) {}

} // namespace wendaro
