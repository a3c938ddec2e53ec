#include "form/Skalierung.h"

#include <cmath>

namespace wendaro::form {

int Fensterschriftpixel(double punkteProZoll) {
    return int(std::lround(kFensterschriftPixel * punkteProZoll / kEntwurfsDpi));
}

double Skalierungsfaktor(int nullHoeheEntwurf, int nullHoeheHier) {
    if (nullHoeheEntwurf <= 0 || nullHoeheHier <= 0 || nullHoeheHier == nullHoeheEntwurf) {
        return 1.0;
    }
    return double(nullHoeheHier) / nullHoeheEntwurf;
}

int Skaliert(int wert, double faktor) {
    return int(std::lround(wert * faktor));
}

Rechteck Skaliert(const Rechteck& r, double faktor) {
    // The edges, not the sizes, so that neighbours stay neighbours.
    const int links = Skaliert(r.links, faktor);
    const int oben = Skaliert(r.oben, faktor);
    return {links, oben, Skaliert(r.links + r.breite, faktor) - links,
            Skaliert(r.oben + r.hoehe, faktor) - oben};
}

} // namespace wendaro::form
