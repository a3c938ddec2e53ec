/*
 * Turns measured numbers into the cells of a Markdown table and picks the run's own options out of
 * argv. Spanne builds on Median and Zahl; callers place such strings in Zeile values, which
 * DruckeTabelle writes out as they are. The constructor of Optionen compacts argv in place, so it
 * has to run before any other parser reads the array.
 */
#include "bench/Bericht.h"

#include <algorithm>
#include <cstdio>

namespace wendaro::bench {

double Median(std::vector<double> werte) {
    if (werte.empty()) {
        return 0;
    }
    // Sorts the by-value copy, so the caller's order survives. With an even count the two middle
    // values are averaged: 1, 2, 4, 10 gives mitte 2 and (2 + 4) / 2 = 3.
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

std::string Zahl(double wert, int stellen) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, wert);
    return puffer;
}

std::string Spanne(const std::vector<double>& werte, int stellen, bool vorzeichen) {
    if (werte.empty()) {
        return "\u2014";
    }
    const double mitte = Median(werte);
    const auto [klein, gross] = std::minmax_element(werte.begin(), werte.end());
    return Zahl(*klein, stellen) + " / **" + (vorzeichen && mitte >= 0 ? "+" : "") +
           Zahl(mitte, stellen) + "** / " + Zahl(*gross, stellen);
}

void DruckeTabelle(std::ostream& aus, const std::string& verhaeltnisSpalte,
                   const std::vector<Zeile>& zeilen) {
    aus << "| figure | ours | floor | " << verhaeltnisSpalte << " | goal | met |\n"
        << "|---|---:|---:|---:|---|---|\n";
    for (const Zeile& z : zeilen) {
        const std::string erfuellt = !z.erfuellt ? "" : (*z.erfuellt ? "yes" : "**no**");
        aus << "| " << z.figur << " | " << z.unser << " | " << z.boden << " | " << z.verhaeltnis
            << " | " << z.ziel << " | " << erfuellt << " |\n";
    }
    aus.flush();
}

Optionen::Optionen(int& argc, char** argv, std::initializer_list<std::string_view> namen) {
    int behalten = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const auto ist = std::find_if(namen.begin(), namen.end(), [a](std::string_view name) {
            // The 3 counts the two dashes and the equals sign, and the length test keeps the index
            // below in range. For "--tasks=5" the sign sits at index 7 and the value starts at 8;
            // a bare "--tasks" stays in argv.
            return a.size() >= name.size() + 3 && a.substr(0, 2) == "--" &&
                   a.substr(2, name.size()) == name && a[name.size() + 2] == '=';
        });
        if (ist != namen.end()) {
            // A repeated option overwrites the earlier value, so the last one wins.
            werte_[std::string(*ist)] = std::string(a.substr(ist->size() + 3));
        } else {
            argv[behalten++] = argv[i];
        }
    }
    argc = behalten;
    argv[argc] = nullptr;
}

int Optionen::Zahl(std::string_view name, int vorgabe) const {
    const auto it = werte_.find(name);
    // std::stoi throws when the value does not begin with a number, as in "--tasks=".
    return it == werte_.end() ? vorgabe : std::stoi(it->second);
}

std::string Optionen::Text(std::string_view name, const std::string& vorgabe) const {
    const auto it = werte_.find(name);
    return it == werte_.end() ? vorgabe : it->second;
}

} // namespace wendaro::bench
