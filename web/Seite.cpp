#include "web/Seite.h"

#include "form/Ansage.h"
#include "form/Regeln.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include <emscripten/emscripten.h>

namespace wendaro {

namespace {

// Each returns 0 once the page's method returned, or, when its JavaScript failed, the length of
// the failure's message plus one; the page keeps its answer or that message until the next call
// (Module.wendaroSeite, web/fehlergrenze.js). Texts go as copies: the module's memory may grow
// while the page holds them.
EM_JS(int, seiteSetzeText, (int index, const char* text, int laenge),
      { return Module.wendaroSeite.rufe("setzeText", index, HEAPU8.slice(text, text + laenge)); });
EM_JS(int, seiteLiesText, (int index), { return Module.wendaroSeite.rufe("liesText", index); });
EM_JS(int, seiteLeereText, (int index), { return Module.wendaroSeite.rufe("leereText", index); });
EM_JS(int, seiteZeige, (int index, bool sichtbar),
      { return Module.wendaroSeite.rufe("zeige", index, sichtbar); });
EM_JS(int, seiteAngehakt, (int index), { return Module.wendaroSeite.rufe("angehakt", index); });
EM_JS(int, seiteSetzeZugang,
      (int index, const char* name, int nameLaenge, const char* beschreibung,
       int beschreibungLaenge),
      {
          return Module.wendaroSeite.rufe(
              "setzeZugang", index, HEAPU8.slice(name, name + nameLaenge),
              HEAPU8.slice(beschreibung, beschreibung + beschreibungLaenge));
      });
EM_JS(int, seiteKuendigeAn, (const char* text, int laenge, int zurueckhalten), {
    return Module.wendaroSeite.rufe("kuendigeAn", HEAPU8.slice(text, text + laenge), zurueckhalten);
});
EM_JS(int, seitePiep, (), { return Module.wendaroSeite.rufe("piep"); });
EM_JS(int, seiteBildGeaendert, (), { return Module.wendaroSeite.rufe("bildGeaendert"); });
// The pixels as a view without a copy: the page copies them into its canvas before it returns.
EM_JS(int, seiteZeichneBild, (int breite, int hoehe, const unsigned char* rgba, double bytes), {
    return Module.wendaroSeite.rufe("zeichneBild", breite, hoehe,
                                    HEAPU8.subarray(rgba, rgba + bytes));
});
// The lines are `zeilen` pairs of offsets into `text`, where each begins and ends. The box's
// promise waits in Module.wendaroKasten for seiteWarte.
EM_JS(int, seiteOeffneKasten,
      (const char* art, const char* text, const std::uint32_t* grenzen, int zeilen), {
          const liste = [];
          for (let i = 0; i < zeilen; i++) {
              const von = HEAPU32[(grenzen >> 2) + 2 * i];
              const bis = HEAPU32[(grenzen >> 2) + 2 * i + 1];
              liste.push(HEAPU8.slice(text + von, text + bis));
          }
          const antwort = Module.wendaroSeite.rufe("oeffneKasten", UTF8ToString(art), liste);
          Module.wendaroKasten = antwort ? null : Module.wendaroSeite.wert;
          return antwort;
      });
EM_JS(int, seiteBildschirmTiefe, (), { return Module.wendaroSeite.rufe("bildschirmTiefe"); });

// The page's last answer: as a number, or the length of its bytes and the bytes.
EM_JS(double, seiteWertZahl, (), { return Number(Module.wendaroSeite.wert); });
EM_JS(int, seiteWertLaenge, (), { return Module.wendaroSeite.wert.length; });
EM_JS(void, seiteWertKopieren, (char* ziel), { HEAPU8.set(Module.wendaroSeite.wert, ziel); });
// The failure's message of the last call.
EM_JS(void, seiteFehlerKopieren, (char* ziel), { HEAPU8.set(Module.wendaroSeite.fehler, ziel); });

// Settles with the control the focus came back to, -1 for another element, -2 for none. The
// page's promise never fails.
EM_ASYNC_JS(int, seiteWarte, (), {
    const kasten = Module.wendaroKasten;
    Module.wendaroKasten = null;
    const fokus = await kasten;
    return typeof fokus == "number" ? fokus : -2;
});

// Throws the page's failure when `antwort` reports one.
void pruefe(int antwort) {
    if (antwort != 0) {
        std::string meldung(std::size_t(antwort - 1), '\0');
        seiteFehlerKopieren(meldung.data());
        throw SeitenFehler(meldung);
    }
}

std::string wertAlsText() {
    std::string text(std::size_t(seiteWertLaenge()), '\0');
    seiteWertKopieren(text.data());
    return text;
}

} // namespace

void Seite::SetzeText(std::size_t steuerelement, const std::string& text) {
    pruefe(seiteSetzeText(int(steuerelement), text.data(), int(text.size())));
}

std::string Seite::LiesText(std::size_t steuerelement) {
    pruefe(seiteLiesText(int(steuerelement)));
    return wertAlsText();
}

void Seite::LeereText(std::size_t steuerelement) {
    pruefe(seiteLeereText(int(steuerelement)));
}

void Seite::Zeige(std::size_t steuerelement, bool sichtbar) {
    pruefe(seiteZeige(int(steuerelement), sichtbar));
}

bool Seite::Angehakt(std::size_t steuerelement) {
    pruefe(seiteAngehakt(int(steuerelement)));
    return seiteWertZahl() != 0;
}

void Seite::SetzeZugang(std::size_t steuerelement, const std::string& name,
                        const std::string& beschreibung) {
    pruefe(seiteSetzeZugang(int(steuerelement), name.data(), int(name.size()), beschreibung.data(),
                            int(beschreibung.size())));
}

void Seite::KuendigeAn(const std::string& text, std::size_t zurueckhalten) {
    pruefe(seiteKuendigeAn(text.data(), int(text.size()),
                           zurueckhalten == form::Ansage::kKeines ? -1 : int(zurueckhalten)));
}

void Seite::Piep() {
    pruefe(seitePiep());
}

void Seite::BildGeaendert() {
    pruefe(seiteBildGeaendert());
}

void Seite::ZeichneBild(int breite, int hoehe, const unsigned char* rgba) {
    pruefe(seiteZeichneBild(breite, hoehe, rgba, double(breite) * double(hoehe) * 4));
}

void Seite::OeffneKasten(const char* art, const std::string& text) {
    std::vector<std::uint32_t> grenzen;
    for (std::string_view zeile : form::Zeilen(std::string_view(text))) {
        const auto von = std::uint32_t(zeile.data() - text.data());
        grenzen.push_back(von);
        grenzen.push_back(von + std::uint32_t(zeile.size()));
    }
    pruefe(seiteOeffneKasten(art, text.data(), grenzen.data(), int(grenzen.size() / 2)));
}

std::optional<int> Seite::Warte() {
    const int fokus = seiteWarte();
    if (fokus == -2) {
        return std::nullopt;
    }
    return fokus;
}

int Seite::BildschirmTiefe() {
    pruefe(seiteBildschirmTiefe());
    return int(seiteWertZahl());
}

} // namespace wendaro
