#include "pictures/Datei.h"

#include "pictures/Bildfehler.h"
#include "pictures/DateiZugriff.h"

#include <cstdint>
#include <new>

namespace wendaro {

namespace {

// The turn pictures are a few kilobytes; a file larger than this is not held in memory at all.
constexpr std::uint64_t kMaxDateiBytes = std::uint64_t{256} << 20;

} // namespace

std::vector<unsigned char> LiesDatei(const std::string& name) {
    // A NUL would cut the name short on its way to the system: another file than the one named.
    if (name.empty() || name.find('\0') != std::string::npos) {
        throw OeffnenFehler(name);
    }
    const std::unique_ptr<dateizugriff::OffeneDatei> datei = dateizugriff::Oeffne(name);
    if (!datei) {
        throw OeffnenFehler(name);
    }
    const std::optional<std::uint64_t> groesse = datei->Groesse();
    if (!groesse) {
        throw OeffnenFehler(name);
    }
    if (*groesse > kMaxDateiBytes) {
        throw LeseFehler();
    }

    std::vector<unsigned char> daten;
    try {
        daten.resize(std::size_t(*groesse));
    } catch (const std::bad_alloc&) {
        throw LeseFehler();
    }
    std::size_t gelesen = 0;
    while (gelesen < daten.size()) {
        const std::int64_t n = datei->Lies(daten.data() + gelesen, daten.size() - gelesen);
        if (n <= 0) {
            throw LeseFehler(); // the file ended before its size, or could not be read
        }
        gelesen += std::size_t(n);
    }
    return daten;
}

} // namespace wendaro
