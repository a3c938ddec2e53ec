#pragma once

// What the benchmark run collects, and the pieces that collect it.

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace wendaro {
class TForm1;
class Zufall;
} // namespace wendaro

namespace wendaro::bench {

// Medians of the benchmarks, in microseconds, by benchmark name.
using Mediane = std::map<std::string, double>;

// The fourteen turn pictures by name ("60-rechts"), with turn and direction.
struct Wendebild {
    std::string name;
    int grad;
    std::string richtung;
};
std::vector<Wendebild> Wendebilder();

// Picture sizes of the growth figures, and the folder that holds for each an img/ folder with
// that picture as img/60-rechts.jpg.
inline constexpr int kGroessen[] = {150, 300, 600, 1200};
QString WachstumsOrdner(int groesse);

// Makes the growth pictures (a real turn picture scaled up) below `basis`.
void ErzeugeWachstumsbilder(const QString& basis);

// Registers the in-process benchmarks on the shown window; names are
//   task/<picture>, floor/<picture>, growth/<n>, growth-floor/<n>,
//   engine/NeueZahlen, engine/PruefeAntwort, form/NeueZahlen.
void RegistriereBenchmarks(TForm1& form, int wiederholungen);

// Runs the registered benchmarks and returns their medians.
Mediane FuehreBenchmarksAus();

// Per-task cost over many tasks on the shown window: medians of the first and the last
// thousand tasks, and resident memory before and after, in KiB.
struct Dauerlauf {
    int aufgaben = 0;
    double ersteUs = 0;
    double letzteUs = 0;
    long rssVorherKib = 0;
    long rssNachherKib = 0;
};
Dauerlauf FuehreDauerlaufAus(TForm1& form, Zufall& zufall, int aufgaben);

// Start-ups of one program on one platform: medians over the runs.
struct Starts {
    bool gelungen = false;
    std::string fehler;
    double abProzessMs = 0; // from just before the process is spawned to the first frame
    double abMainMs = 0;    // from the first line of main() to the first frame
    double rssMib = 0;      // peak resident memory at the first frame
};

// Starts `programme` in turn, `laeufe` times each after one unmeasured warm-up, with the
// platform given ("offscreen", or "xcb" with an X display). Interleaved, so drift hits both.
std::vector<Starts> MesseStarts(const std::vector<std::string>& programme,
                                const std::string& plattform, const std::string& display,
                                int laeufe);

double Median(std::vector<double> werte);

} // namespace wendaro::bench
