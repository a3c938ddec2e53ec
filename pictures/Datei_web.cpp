// The browser's part of reading a file (pictures/DateiZugriff.h): there is no file system. The
// page fetches the pictures from its own server as it starts, before the core asks for one, and
// opening a name takes the bytes the page has for it; reading copies out of them. Nothing waits
// here: a picture the page could not get is not there, as a missing file is not (the page asks
// for it again meanwhile, for the next time it is needed).

#include "pictures/DateiZugriff.h"

#include <algorithm>

// The page's imports (web/seite.js). The bytes of a picture file by its name (Windows-1252): their
// number, or -1 where the page has none; they stay on offer until the next seite_nimm_datei.
extern "C" {
double seite_nimm_datei(const char* name, int laenge);
void seite_kopiere_datei(unsigned char* ziel, double von, double anzahl);
}

namespace wendaro::dateizugriff {

namespace {

// The bytes on offer are the module's one file: the core reads a file whole before it opens the
// next.
class WebDatei final : public OffeneDatei {
public:
    explicit WebDatei(std::uint64_t groesse) : groesse_(groesse) {}

    std::optional<std::uint64_t> Groesse() override { return groesse_; }

    std::int64_t Lies(unsigned char* ziel, std::size_t n) override {
        const std::uint64_t anzahl = std::min<std::uint64_t>(n, groesse_ - gelesen_);
        if (anzahl > 0) {
            seite_kopiere_datei(ziel, double(gelesen_), double(anzahl));
            gelesen_ += anzahl;
        }
        return std::int64_t(anzahl);
    }

private:
    std::uint64_t groesse_;
    std::uint64_t gelesen_ = 0;
};

} // namespace

std::unique_ptr<OffeneDatei> Oeffne(const std::string& name) {
    const double groesse = seite_nimm_datei(name.data(), static_cast<int>(name.size()));
    if (groesse < 0) {
        return nullptr;
    }
    return std::make_unique<WebDatei>(std::uint64_t(groesse));
}

} // namespace wendaro::dateizugriff
