// The in-process benchmark run on the program's own window (offscreen): the task against its
// floor in interleaved pairs, the in-process benchmarks and a long run of tasks, printed as one
// table of figures against their floors and goals. With --callgrind=N it only counts the
// instructions of N tasks and N floors, for callgrind (see script/bench).
//
//   wendaro_bench [--pairs=N] [--repetitions=N] [--tasks=N] [--callgrind=N]
//                 [Google Benchmark flags]
//
// Run it from the project root: the window reads img/ below the working directory.

#include "bench/Bericht.h"
#include "bench/Messwerte.h"

#include "exercise/Laufzeit.h"
#include "exercise/Uebung.h"
#include "tests/support/Dialogprotokoll.h"
#include "ui/Anwendung.h"
#include "ui/Start.h"
#include "ui/U_Wendaro.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace wendaro;
using namespace wendaro::bench;

namespace {

// Two decimals below 10 and one from there on: 3.14159 becomes 3.14 and 12.34 becomes 12.3.
std::string us(double wert) {
    return Zahl(wert, wert < 10 ? 2 : 1) + " \u00b5s";
}

} // namespace

// Sets up the window, measures, then builds the table from the collected results. It returns 2 for
// an unknown flag and 1 when the floor's pixels differ, a box or beep occurred, or a result is
// missing. A missed goal appears only in the table and leaves the exit code alone.
int main(int argc, char** argv) {
    // Ours out of argv; the rest goes to Google Benchmark and Qt.
    const Optionen optionen(argc, argv, {"pairs", "repetitions", "tasks", "callgrind"});
    const int paareAnzahl = optionen.Zahl("pairs", 40);
    const int wiederholungen = optionen.Zahl("repetitions", 15);
    const int aufgaben = optionen.Zahl("tasks", 10000);
    const int callgrind = optionen.Zahl("callgrind", 0);
    // Repetitions of different benchmarks take turns, so that a slow spell of the machine does
    // not land on one side of a comparison only.
    std::vector<char*> gbArgv(argv, argv + argc);
    // Needs a name of its own because gbArgv holds a pointer to its characters. It goes in front
    // of the user's flags, so the same flag given by hand is parsed later and wins.
    std::string verschraenkt = "--benchmark_enable_random_interleaving=true";
    gbArgv.insert(gbArgv.begin() + 1, verschraenkt.data());
    // Counted before the closing null is appended, as argc does not include it.
    int gbArgc = int(gbArgv.size());
    gbArgv.push_back(nullptr);
    benchmark::Initialize(&gbArgc, gbArgv.data());
    // A misspelt option of ours ends up here too: "--task=5" matches no name, stays in argv and
    // stops the run.
    if (benchmark::ReportUnrecognizedArguments(gbArgc, gbArgv.data())) {
        return 2;
    }

    // The in-process figures are taken on the offscreen platform, where no display server's
    // timing gets in.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Also holds the growth pictures made further down; the directory is removed when main
    // returns.
    QTemporaryDir arbeit;
    qputenv("XDG_RUNTIME_DIR", arbeit.path().toLocal8Bit());
    // Qt gets the program name alone, since the remaining arguments were meant for Google
    // Benchmark.
    int qtArgc = 1;
    TApplication app(qtArgc, argv);
    RichteAnwendungEin(app);
    // A benchmark that met a box or a beep measured the wrong thing: each fails the run.
    pruefung::Dialogprotokoll stumm;
    pruefung::DialogeErsetzt dialoge(stumm);

    SystemUhr uhr;
    SystemZufall zufall;
    // The declaration order matters: destruction runs backwards, so the exercise goes before the
    // clock and the random source it was given.
    Uebung uebung(uhr, zufall);
    auto form = ErzeugeForm1(uebung);
    ZeigeForm1(*form);
    // Painting can only be measured once the window is exposed, so events are pumped in slices of
    // up to 10 ms until then. The extra pass afterwards clears what is still queued before the
    // first measurement.
    while (!form->windowHandle() || !form->windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();

    // Leaves before the pixel check and the benchmarks, so they add nothing to the instruction
    // counts.
    if (callgrind > 0) {
        ZaehleAnweisungen(*form, callgrind);
        return 0;
    }
    // An empty string means the floor shows the same pixels as the window. Any difference ends the
    // run, because the ratios would then compare unlike work.
    const std::string abweichung = PruefeBodenPixel(*form);
    if (!abweichung.empty()) {
        std::cerr << abweichung << "\n";
        return 1;
    }

    std::cerr << "== Task against its floor, " << paareAnzahl << " pairs\n";
    const std::vector<Paar> paare = MesseAufgabenPaare(*form, paareAnzahl, 10);
    ErzeugeWachstumsbilder(arbeit.path() + QStringLiteral("/wachstum"));
    RegistriereBenchmarks(*form, wiederholungen);
    std::cerr << "== In-process benchmarks (offscreen platform)\n";
    Mediane m = FuehreBenchmarksAus();
    std::cerr << "== " << aufgaben << " tasks in a row\n";
    const Dauerlauf dauer = FuehreDauerlaufAus(*form, zufall, aufgaben);
    // Lets pending events run first, so that a box they raise is still seen by the check below.
    QCoreApplication::processEvents();
    if (!stumm.Still()) {
        std::cerr << "The window showed a box during the benchmarks: " << stumm.beeps << " beeps; "
                  << (stumm.urteile + stumm.fehler).join(QStringLiteral(" | ")).toStdString()
                  << "\n";
        return 1;
    }
    form.reset();

    // ---- The table ------------------------------------------------------------------------
    std::vector<Zeile> zeilen;
    bool fehlt = false;
    // A missing result does not stop the table: the name goes to stderr, the figure becomes 0, and
    // fehlt turns the exit code into 1.
    auto wert = [&m, &fehlt](const std::string& name) {
        const auto it = m.find(name);
        if (it == m.end()) {
            std::cerr << "no result for " << name << "\n";
            fehlt = true;
            return 0.0;
        }
        return it->second;
    };
    auto vergleich = [&zeilen](const std::string& figur, double unser, double boden,
                               std::optional<double> grenze) {
        // The guard covers a floor of 0, which wert returns for a missing result; the ratio is
        // then 0 instead of a division by zero.
        const double v = boden > 0 ? unser / boden : 0;
        zeilen.push_back({figur, us(unser), us(boden), Zahl(v, 2),
                          grenze ? "\u2264 " + Zahl(*grenze, 2) : "(info)",
                          grenze ? std::optional<bool>(v <= *grenze) : std::nullopt});
        return v;
    };

    {
        std::vector<double> unsere, boeden, verhaeltnisse;
        for (const Paar& p : paare) {
            unsere.push_back(p.unserUs);
            boeden.push_back(p.bodenUs);
            // The ratio is taken within each pair and the median afterwards, so a slow spell that
            // hits both halves of a pair largely cancels out. Pairs of 100/100, 208/200 and
            // 330/300 give 1.00, 1.04 and 1.10; the median 1.04 meets the goal.
            verhaeltnisse.push_back(p.unserUs / p.bodenUs);
        }
        const double v = Median(verhaeltnisse);
        zeilen.push_back({"**Task: load + first paint, 14 pictures, " +
                              std::to_string(paare.size()) + " pairs (min / median / max)**",
                          us(Median(unsere)), us(Median(boeden)), Spanne(verhaeltnisse, 2),
                          "\u2264 1.05", v <= 1.05});
        std::vector<double> halter;
        for (const Wendebild& bild : Wendebilder()) {
            // Each picture is divided by its own floor before the median is taken, so large
            // pictures do not outweigh small ones.
            halter.push_back(wert("holder/" + bild.name) / wert("floor/" + bild.name));
        }
        zeilen.push_back({"Task, picture code alone (no window), median of 14 pictures", "", "",
                          Zahl(Median(halter), 2), "(info)", std::nullopt});
    }

    auto teil = [&](const std::string& figur, const std::string& name) {
        zeilen.push_back({figur, us(wert(name)), "\u2014", "\u2014", "(info)", std::nullopt});
    };
    teil("Part of a task (60-rechts): load, LadeKursbild (read + header)", "part/load");
    teil("Part of a task: the file read alone (open, fstat, read, close)", "part/read");
    teil("Part of a task: decoding from memory into the bitmap", "part/decode");
    teil("Part of a task: a later repaint of the area (copies the bitmap)", "part/repaint");

    // These rows have no floor and are judged against a fixed limit: 49.9 µs passes, 50.0 does
    // not.
    auto engine = [&](const std::string& figur, const std::string& name) {
        const double u = wert(name);
        zeilen.push_back(
            {figur, us(u), "\u2014", "\u2014", "far below 1 ms (< 50 \u00b5s)", u < 50.0});
    };
    engine("NeueZahlen, engine with a real picture file", "engine/NeueZahlen");
    engine("PruefeAntwort", "engine/PruefeAntwort");
    engine("NeueZahlen through Form1 (labels as well)", "form/NeueZahlen");

    // Microseconds per pixel of the smallest comparison size, the base for the other sizes. If
    // 150×150 takes 45 µs, that is 45 / 22500 = 0.002; 300×300 at 198 µs costs 0.0022 per pixel, a
    // ratio of 1.10, which is within the goal.
    const double basis = wert("growth/150") / (150.0 * 150.0);
    for (int n : kGroessen) {
        const std::string groesse = std::to_string(n) + "\u00d7" + std::to_string(n);
        const double u = wert("growth/" + std::to_string(n));
        vergleich("Task " + groesse + ": load + first paint vs floor", u,
                  wert("growth-floor/" + std::to_string(n)), std::nullopt);
        // 150 is the base itself and would only be compared with itself; its row against the floor
        // is still written above.
        if (n != 150) {
            const double proPixel = u / (double(n) * n);
            const double v = proPixel / basis;
            // The factor 1000 turns microseconds into nanoseconds, so 0.002 is shown as 2.00
            // ns/px.
            zeilen.push_back({"Task " + groesse + ": cost per pixel vs 150\u00d7150",
                              Zahl(proPixel * 1000, 2) + " ns/px", Zahl(basis * 1000, 2) + " ns/px",
                              Zahl(v, 2), "\u2264 1.15 (grows with the pixels)", v <= 1.15});
        }
    }
    {
        const double v = dauer.letzteUs / dauer.ersteUs;
        zeilen.push_back({"Per task over " + std::to_string(dauer.aufgaben) +
                              " tasks: last 1,000 vs first 1,000",
                          us(dauer.letzteUs), us(dauer.ersteUs), Zahl(v, 2), "\u2264 1.15 (flat)",
                          v <= 1.15});
        // From KiB to MiB: 51200 before and 52224 after gives +1.0, which still passes. Shrinking
        // memory passes as well, and its minus sign comes from Zahl.
        const double mehr = double(dauer.rssNachherKib - dauer.rssVorherKib) / 1024.0;
        zeilen.push_back({"Resident memory after vs before those tasks",
                          Zahl(dauer.rssNachherKib / 1024.0, 1) + " MiB",
                          Zahl(dauer.rssVorherKib / 1024.0, 1) + " MiB",
                          (mehr >= 0 ? "+" : "") + Zahl(mehr, 1) + " MiB", "\u2264 +1 MiB (flat)",
                          mehr <= 1.0});
    }

    std::cout << "\n";
    // The table goes to stdout while the progress lines above go to stderr, so the two can be
    // redirected separately.
    DruckeTabelle(std::cout, "ratio", zeilen);
    benchmark::Shutdown();
    return fehlt ? 1 : 0;
}
