#pragma once

// The report of a benchmark run, for the run in one process (Messung.cpp) and the one from
// outside (Aussen.cpp) alike: our options out of the command line, medians, and the table of
// figures in Markdown.

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace wendaro::bench {

// The median; 0 when there are no values.
double Median(std::vector<double> werte);

// `wert` with `stellen` decimals.
std::string Zahl(double wert, int stellen);

// "min / **median** / max" of `werte`, each with `stellen` decimals; with `vorzeichen` a
// median of 0 or more carries its "+" (for differences).
std::string Spanne(const std::vector<double>& werte, int stellen, bool vorzeichen = false);

// One row of the table.
struct Zeile {
    std::string figur;
    std::string unser;
    std::string boden;
    std::string verhaeltnis;
    std::string ziel;
    std::optional<bool> erfuellt; // empty: a figure without a goal of its own
};

// The table with its header, `verhaeltnisSpalte` heading the column of the ratios.
void DruckeTabelle(std::ostream& aus, const std::string& verhaeltnisSpalte,
                   const std::vector<Zeile>& zeilen);

// Our options, "--name=value", taken out of the command line. What is not ours stays in argv,
// in its order, with argc counting it and argv[argc] null: for Google Benchmark and Qt.
class Optionen {
public:
    Optionen(int& argc, char** argv, std::initializer_list<std::string_view> namen);

    int Zahl(std::string_view name, int vorgabe) const;
    std::string Text(std::string_view name, const std::string& vorgabe) const;

private:
    std::map<std::string, std::string, std::less<>> werte_;
};

} // namespace wendaro::bench
