// The browser's part of reading a file (pictures/DateiZugriff.h): there is no file system, so
// opening a name fetches it from the page's own server, and reading copies out of what came.

#include "pictures/DateiZugriff.h"

#include <algorithm>

#include <emscripten/emscripten.h>

namespace wendaro::dateizugriff {

namespace {

// Fetches the file, named relative to the page, with a synchronous request to the page's own
// server: the core reads a picture before it goes on, as from a disk. The bytes wait in the
// module until the file is closed; the result is their number, or -1 when the file could not be
// had (not found, no connection, any status but success). The name's bytes are Windows-1252.
// Synchronous requests of a window get only text; "x-user-defined" keeps each byte as one
// character in U+0000-U+007F or U+F780-U+F7FF, whose low byte is the byte.
// Chromium hands no synchronous request to a service worker: under one, the page keeps the
// files of the worker's cache in Module.wendaroVorrat (by address; web/start.js), and a file
// there is read from there, without the network.
EM_JS(double, oeffneDatei, (const unsigned char* name, int laenge), {
    Module.wendaroDatei = null;
    let url;
    try {
        url = new TextDecoder('windows-1252').decode(HEAPU8.slice(name, name + laenge));
        const vorrat =
            Module.wendaroVorrat && Module.wendaroVorrat.get(new URL(url, document.baseURI).href);
        if (vorrat) {
            Module.wendaroDatei = vorrat;
            return vorrat.length;
        }
        const anfrage = new XMLHttpRequest();
        anfrage.open('GET', url, false);
        anfrage.overrideMimeType('text/plain; charset=x-user-defined');
        anfrage.send(null);
        if (anfrage.status < 200 || anfrage.status > 299) {
            return -1;
        }
        const text = anfrage.responseText;
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i) {
            bytes[i] = text.charCodeAt(i) & 0xff;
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
    const double groesse = oeffneDatei(reinterpret_cast<const unsigned char*>(name.data()),
                                       static_cast<int>(name.size()));
    if (groesse < 0) {
        return nullptr;
    }
    return std::make_unique<WebDatei>(std::uint64_t(groesse));
}

} // namespace wendaro::dateizugriff
