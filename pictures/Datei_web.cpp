// The browser's part of reading a file (pictures/DateiZugriff.h): there is no file system, so
// the page fetches the pictures from its own server and hands them to the core; opening a name
// takes the bytes the page has for it, and reading copies out of them.

#include "pictures/DateiZugriff.h"

#include <algorithm>

#include <emscripten/emscripten.h>

namespace wendaro::dateizugriff {

namespace {

// The page's pictures (Module.wendaroBilder, web/bilder.js) by the name relative to the page;
// the name's bytes are Windows-1252. The result is the number of bytes, or -2 when the page has
// not fetched it yet (or its fetch failed, and is tried again). The bytes wait in
// Module.wendaroDatei until the file is closed. (No strict equality in here: formatting as C++
// would split it into "== =".)
EM_JS(double, nimmDatei, (const unsigned char* name, int laenge), {
    Module.wendaroDatei = null;
    try {
        const url = new TextDecoder('windows-1252').decode(HEAPU8.slice(name, name + laenge));
        const bytes = Module.wendaroBilder.vorhanden(url);
        if (!bytes) {
            return -2;
        }
        Module.wendaroDatei = bytes;
        return bytes.length;
    } catch (e) {
        return -1;
    }
});

// Waits, with the handler that asked suspended (the boxes' way), until the page has fetched the
// file, and then takes it as nimmDatei does: -1 when it could not be had (not found, no
// connection, any status but success).
EM_ASYNC_JS(double, holeDatei, (const unsigned char* name, int laenge), {
    Module.wendaroDatei = null;
    try {
        const url = new TextDecoder('windows-1252').decode(HEAPU8.slice(name, name + laenge));
        const bytes = await Module.wendaroBilder.hole(url);
        if (!bytes) {
            return -1;
        }
        Module.wendaroDatei = bytes;
        return bytes.length;
    } catch (e) {
        return -1;
    }
});

// Copies `anzahl` of the fetched bytes from `von` on to `ziel`.
EM_JS(void, kopiereDatei, (unsigned char* ziel, double von, double anzahl),
      { HEAPU8.set(Module.wendaroDatei.subarray(von, von + anzahl), ziel); });

EM_JS(void, vergissDatei, (), { Module.wendaroDatei = null; });

// The fetched bytes are the module's one file: the core reads a file whole before it opens the
// next.
class WebDatei final : public OffeneDatei {
public:
    explicit WebDatei(std::uint64_t groesse) : groesse_(groesse) {}
    ~WebDatei() override { vergissDatei(); }

    std::optional<std::uint64_t> Groesse() override { return groesse_; }

    std::int64_t Lies(unsigned char* ziel, std::size_t n) override {
        const std::uint64_t anzahl = std::min<std::uint64_t>(n, groesse_ - gelesen_);
        if (anzahl > 0) {
            kopiereDatei(ziel, double(gelesen_), double(anzahl));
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
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.data());
    const int laenge = static_cast<int>(name.size());
    // A picture already there is taken at once; only one still to come suspends the handler.
    double groesse = nimmDatei(bytes, laenge);
    if (groesse == -2) {
        groesse = holeDatei(bytes, laenge);
    }
    if (groesse < 0) {
        return nullptr;
    }
    return std::make_unique<WebDatei>(std::uint64_t(groesse));
}

} // namespace wendaro::dateizugriff
