#include "pictures/Datei.h"

#include "pictures/Bildfehler.h"

#include <cstdint>
#include <new>

#include <emscripten/emscripten.h>

namespace wendaro {

namespace {

// The turn pictures are a few kilobytes; a file larger than this is not held in memory at all.
constexpr std::int64_t kMaxDateiBytes = std::int64_t{256} << 20;

// Fetches the file, named relative to the page, with a synchronous request to the page's own
// server: the core reads a picture before it goes on, as from a disk. The bytes wait in the
// module until holeDatei() copies them; the result is their number, or -1 when the file could
// not be had (not found, no connection, any status but success). The name's bytes are Windows-1252.
// Synchronous requests of a window get only text; "x-user-defined" keeps each byte as one
// character in U+0000-U+007F or U+F780-U+F7FF, whose low byte is the byte.
// Chromium hands no synchronous request to a service worker: under one, the page keeps the
// files of the worker's cache in Module.wendaroVorrat (by address; web/seite.js), and a file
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

// Copies the fetched bytes to `ziel` and lets them go.
EM_JS(void, holeDatei, (unsigned char* ziel), {
    HEAPU8.set(Module.wendaroDatei, ziel);
    Module.wendaroDatei = null;
});

EM_JS(void, vergissDatei, (), { Module.wendaroDatei = null; });

} // namespace

std::vector<unsigned char> LiesDatei(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) {
        throw OeffnenFehler(name);
    }
    const double groesse = oeffneDatei(reinterpret_cast<const unsigned char*>(name.data()),
                                       static_cast<int>(name.size()));
    if (groesse < 0) {
        throw OeffnenFehler(name);
    }
    if (groesse > static_cast<double>(kMaxDateiBytes)) {
        vergissDatei();
        throw LeseFehler();
    }
    std::vector<unsigned char> daten;
    try {
        daten.resize(static_cast<std::size_t>(groesse));
    } catch (const std::bad_alloc&) {
        vergissDatei();
        throw LeseFehler();
    }
    holeDatei(daten.data());
    return daten;
}

} // namespace wendaro
