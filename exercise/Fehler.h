#pragma once

// Errors that carry a message meant for the user. Messages are Windows-1252 bytes, like every
// text of the engine; the window converts them when it shows them.

#include <exception>
#include <string>

namespace wendaro {

class Fehler : public std::exception {
public:
    explicit Fehler(std::string meldung) : meldung_(std::move(meldung)) {}
    const char* what() const noexcept override { return meldung_.c_str(); }
    const std::string& Meldung() const noexcept { return meldung_; }

private:
    std::string meldung_;
};

// A text that is no integer in the accepted form.
class EConvertError : public Fehler {
    using Fehler::Fehler;
};

// A file that cannot be opened for reading.
class EFOpenError : public Fehler {
    using Fehler::Fehler;
};

// A file that delivers fewer bytes than its size promised.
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

} // namespace wendaro
