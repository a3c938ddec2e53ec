#include "web/Dialoge.h"

#include "form/Regeln.h"
#include "web/Seite.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace wendaro {

namespace {

// The open boxes by number, with the handler that awaits each once it does. A box may open over
// another (an error of the page's while the verdict is open), so there may be more than one.
std::map<int, form::Handlung::Griff> offen;
int letzteNummer = 0;

form::Kasten oeffne(bool fehler, const std::string& text) {
    std::vector<std::uint32_t> grenzen;
    for (std::string_view zeile : form::Zeilen(std::string_view(text))) {
        const auto von = std::uint32_t(zeile.data() - text.data());
        grenzen.push_back(von);
        grenzen.push_back(von + std::uint32_t(zeile.size()));
    }
    const int nummer = ++letzteNummer;
    form::Handlung::Griff& ablage = offen[nummer];
    try {
        Pruefe(seite_oeffne_kasten(nummer, fehler ? 1 : 0, text.data(), grenzen.data(),
                                   int(grenzen.size() / 2)));
    } catch (...) {
        offen.erase(nummer);
        throw;
    }
    return form::Kasten(ablage);
}

} // namespace

void Piep() {
    Pruefe(seite_piep());
}

form::Kasten Urteil(const std::string& text) {
    return oeffne(false, text);
}

form::Kasten Fehlerbox(const std::string& text) {
    return oeffne(true, text);
}

form::Handlung::Griff KastenZu(int nummer) {
    const auto box = offen.find(nummer);
    if (box == offen.end()) {
        return {};
    }
    const form::Handlung::Griff griff = box->second;
    offen.erase(box);
    return griff;
}

} // namespace wendaro
