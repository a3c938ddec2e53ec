#pragma once

// The base of every error meant for the user. Messages are Windows-1252 bytes, like every text
// of the engine and the pictures; the window converts them when it shows them.

#include <exception>
#include <string>
#include <utility>

namespace wendaro {

class Fehler : public std::exception {
public:
    explicit Fehler(std::string meldung) : meldung_(std::move(meldung)) {}
    const char* what() const noexcept override { return meldung_.c_str(); }
    const std::string& Meldung() const noexcept { return meldung_; }

private:
    std::string meldung_;
};

} // namespace wendaro
