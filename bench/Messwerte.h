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

// The fourteen turn pictures (bench/Fensterdaten.h) by name ("60-rechts"), with turn, direction
// and the program's file name for them.
struct Wendebild {
    std::string name;
    int grad;
    std::string richtung;
    std::string datei;
};
std::vector<Wendebild> Wendebilder();

// Picture sizes of the growth figures; the folder for each, which the window reads its pictures
// below, and in it the growth picture under the file name of the turn 60 to the right.
inline constexpr int kGroessen[] = {150, 300, 600, 1200};
QString WachstumsOrdner(int groesse);
std::string WachstumsDatei(int groesse);

// Makes the growth pictures (a real turn picture scaled up) below `basis`.
void ErzeugeWachstumsbilder(const QString& basis);

// Registers the in-process benchmarks on the shown window; names are
//   holder/<picture>, floor/<picture>, growth/<n>, growth-floor/<n>, part/<name>,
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

// One pair of the task figure: our task and its floor, each the mean over the fourteen pictures,
// CPU time of this thread in microseconds.
struct Paar {
    double unserUs = 0;
    double bodenUs = 0;
};

// `paare` pairs, ours and the floor taking turns, each side `jeBild` tasks of every picture.
std::vector<Paar> MesseAufgabenPaare(TForm1& form, int paare, int jeBild);

// Shows each of the fourteen pictures in the window and decodes it with the floor; returns what
// differs, or nothing when every pixel is the same.
std::string PruefeBodenPixel(TForm1& form);

// For callgrind (--collect-atstart=no): counts `aufgaben` tasks of the window, then as many of
// the floor, each into a dump of its own ("task", "floor").
void ZaehleAnweisungen(TForm1& form, int aufgaben);

} // namespace wendaro::bench
