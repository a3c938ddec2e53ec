#include "web/Seite.h"

#include "form/Ansage.h"
#include "form/Regeln.h"

#include <string_view>
#include <utility>

namespace wendaro {

using emscripten::val;

val AlsBytes(const std::string& text) {
    // A copy: a view into the module's memory goes stale when the memory grows.
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(text.size(),
                                            reinterpret_cast<const unsigned char*>(text.data())))
        .call<val>("slice");
}

template <class... Argumente> val Seite::rufe(const char* name, Argumente&&... argumente) {
    val antwort = seite_.call<val>(name, std::forward<Argumente>(argumente)...);
    if (antwort.hasOwnProperty("fehler")) {
        throw SeitenFehler(antwort["fehler"].as<std::string>());
    }
    return antwort["wert"];
}

void Seite::SetzeText(std::size_t steuerelement, const std::string& text) {
    rufe("setzeText", steuerelement, AlsBytes(text));
}

std::string Seite::LiesText(std::size_t steuerelement) {
    return rufe("liesText", steuerelement).as<std::string>();
}

void Seite::LeereText(std::size_t steuerelement) {
    rufe("leereText", steuerelement);
}

void Seite::Zeige(std::size_t steuerelement, bool sichtbar) {
    rufe("zeige", steuerelement, sichtbar);
}

bool Seite::Angehakt(std::size_t steuerelement) {
    return rufe("angehakt", steuerelement).as<bool>();
}

void Seite::SetzeZugang(std::size_t steuerelement, const std::string& name,
                        const std::string& beschreibung) {
    rufe("setzeZugang", steuerelement, AlsBytes(name), AlsBytes(beschreibung));
}

void Seite::KuendigeAn(const std::string& text, std::size_t zurueckhalten) {
    rufe("kuendigeAn", AlsBytes(text),
         zurueckhalten == form::Ansage::kKeines ? -1 : int(zurueckhalten));
}

void Seite::Piep() {
    rufe("piep");
}

void Seite::BildGeaendert() {
    rufe("bildGeaendert");
}

void Seite::ZeichneBild(int breite, int hoehe, const unsigned char* rgba) {
    // A view without a copy: the page copies the pixels into its canvas before it returns.
    const std::size_t bytes = std::size_t(breite) * std::size_t(hoehe) * 4;
    rufe("zeichneBild", breite, hoehe, val(emscripten::typed_memory_view(bytes, rgba)));
}

val Seite::OeffneKasten(const char* art, const std::string& text) {
    val zeilen = val::array();
    for (std::string_view zeile : form::Zeilen(std::string_view(text))) {
        zeilen.call<void>("push", AlsBytes(std::string(zeile)));
    }
    return rufe("oeffneKasten", std::string(art), zeilen);
}

std::optional<int> Seite::Warte(const val& kasten) {
    // The page's promise never fails: it settles when the box is closed.
    const val fokus = kasten.await();
    if (!fokus.isNumber()) {
        return std::nullopt;
    }
    return fokus.as<int>();
}

int Seite::BildschirmTiefe() {
    return rufe("bildschirmTiefe").as<int>();
}

} // namespace wendaro
