#pragma once

// The errors of loading and decoding a picture, with the messages the user reads.

#include "base/Fehler.h"

#include <string>

namespace wendaro {

// A file that cannot be opened for reading.
class EFOpenError : public Fehler {
    using Fehler::Fehler;
};

// A file that delivers fewer bytes than its size promised, or is too large to hold.
class EReadError : public Fehler {
    using Fehler::Fehler;
};

// An error reported by the JPEG library; carries the library's message code.
class EJPEG : public Fehler {
public:
    explicit EJPEG(int code);
    int Code() const noexcept { return code_; }

private:
    int code_;
};

// "Datei <name> kann nicht geöffnet werden".
EFOpenError OeffnenFehler(const std::string& name);
// "Stream-Lesefehler".
EReadError LeseFehler();

} // namespace wendaro
