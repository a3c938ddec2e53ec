/*
 * Checks the direction word and the turn before joining them, so 450 with "links" gives
 * "img/450-links.jpg" and a turn outside kWendungen gives no name.
 */
#include "pictures/Kursbilddatei.h"

#include "base/Texte.h"
#include "base/Wendungen.h"

#include <algorithm>

namespace wendaro {

std::string KursbildDatei(std::int32_t grad, const std::string& richtung) {
    if (richtung != texte::kRechts && richtung != texte::kLinks) {
        return {};
    }
    if (std::find(kWendungen.begin(), kWendungen.end(), grad) == kWendungen.end()) {
        return {};
    }
    return "img/" + std::to_string(grad) + "-" + richtung + ".jpg";
}

} // namespace wendaro
