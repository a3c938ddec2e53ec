#include "pictures/Datei.h"

#include "base/Windows1252.h"
#include "pictures/Bildfehler.h"

#include <cstdint>
#include <new>

namespace wendaro {

namespace {

// The turn pictures are a few kilobytes; a file larger than this is not held in memory at all.
constexpr std::int64_t kMaxDateiBytes = std::int64_t{256} << 20;

// Closes the file on every way out of the read.
class Dateigriff {
public:
    explicit Dateigriff(HANDLE griff) : griff_(griff) {}
    ~Dateigriff() { Schliesse(); }
    Dateigriff(const Dateigriff&) = delete;
    Dateigriff& operator=(const Dateigriff&) = delete;

    void Schliesse() {
        if (griff_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(griff_);
            griff_ = INVALID_HANDLE_VALUE;
        }
    }

private:
    HANDLE griff_;
};

} // namespace

std::vector<unsigned char> LiesDatei(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) {
        throw OeffnenFehler(name);
    }
    // The name is Windows-1252 bytes, converted as such. Others may read the file while we do, but
    // not write it. A folder does not open this way.
    const HANDLE griff = ::CreateFileW(Breit(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (griff == INVALID_HANDLE_VALUE) {
        throw OeffnenFehler(name);
    }
    Dateigriff datei(griff);
    // Only a file on disk: a device or pipe under the name could block the window.
    LARGE_INTEGER groesse{};
    if (::GetFileType(griff) != FILE_TYPE_DISK || !::GetFileSizeEx(griff, &groesse)) {
        throw OeffnenFehler(name);
    }
    if (groesse.QuadPart > kMaxDateiBytes) {
        throw LeseFehler();
    }

    std::vector<unsigned char> daten;
    try {
        daten.resize(std::size_t(groesse.QuadPart));
    } catch (const std::bad_alloc&) {
        throw LeseFehler();
    }
    std::size_t gelesen = 0;
    while (gelesen < daten.size()) {
        DWORD n = 0;
        const DWORD wunsch = DWORD(daten.size() - gelesen);
        if (!::ReadFile(griff, daten.data() + gelesen, wunsch, &n, nullptr) || n == 0) {
            throw LeseFehler(); // the file ended before its size, or could not be read
        }
        gelesen += n;
    }
    datei.Schliesse();
    return daten;
}

} // namespace wendaro
