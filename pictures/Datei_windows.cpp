// The file system's part of reading a file (pictures/DateiZugriff.h) on Windows.

#include "pictures/DateiZugriff.h"

#include "base/Windows1252.h"

#include <algorithm>

namespace wendaro::dateizugriff {

namespace {

class WindowsDatei final : public OffeneDatei {
public:
    // The name is Windows-1252 bytes, converted as such. Others may read the file while we do,
    // but not write it. A folder does not open this way.
    explicit WindowsDatei(const std::string& name)
        : griff_(::CreateFileW(Breit(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~WindowsDatei() override {
        if (Offen()) {
            ::CloseHandle(griff_);
        }
    }

    bool Offen() const { return griff_ != INVALID_HANDLE_VALUE; }

    std::optional<std::uint64_t> Groesse() override {
        // Only a file on disk: a device or pipe under the name could block the window.
        LARGE_INTEGER groesse{};
        if (::GetFileType(griff_) != FILE_TYPE_DISK || !::GetFileSizeEx(griff_, &groesse) ||
            groesse.QuadPart < 0) {
            return std::nullopt;
        }
        return std::uint64_t(groesse.QuadPart);
    }

    std::int64_t Lies(unsigned char* ziel, std::size_t n) override {
        DWORD gelesen = 0;
        const DWORD wunsch = DWORD(std::min<std::size_t>(n, MAXDWORD));
        if (!::ReadFile(griff_, ziel, wunsch, &gelesen, nullptr)) {
            return -1;
        }
        return std::int64_t(gelesen);
    }

private:
    HANDLE griff_;
};

} // namespace

std::unique_ptr<OffeneDatei> Oeffne(const std::string& name) {
    auto datei = std::make_unique<WindowsDatei>(name);
    if (!datei->Offen()) {
        return nullptr;
    }
    return datei;
}

} // namespace wendaro::dateizugriff
