// The in-process benchmarks: a task's picture on the shown main window against libjpeg on its
// own, the engine's two operations, growth with the picture size, and a long run of tasks.

#include "bench/Bericht.h"
#include "bench/Boden.h"
#include "bench/Fensterdaten.h"
#include "bench/Messwerte.h"

#include "exercise/Laufzeit.h"
#include "exercise/Uebung.h"
#include "pictures/Bildhalter.h"
#include "pictures/Datei.h"
#include "pictures/JpegBild.h"
#include "pictures/Kursbilddatei.h"
#include "tools/JpegDatei.h"
#include "ui/QtBild.h"
#include "ui/U_Wendaro.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace wendaro::bench {

namespace {

QString wachstumsBasis;

// Resident memory now, from the kernel's status file.
long rssKib() {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile)) {
        if (zeile.rfind("VmRSS:", 0) == 0) {
            return std::stol(zeile.substr(6));
        }
    }
    return 0;
}

// The task as the user meets it: the window loads the picture (file and header), then delivers
// its pending events as its event loop would, and so repaints: the picture area is decoded and
// drawn into the window's backing store over the window background beneath it, and flushed.
void aufgabe(benchmark::State& state, TForm1& form, int grad, const std::string& richtung) {
    for (auto _ : state) {
        form.Ablauf().LadeKursbild(grad, richtung);
        QCoreApplication::sendPostedEvents();
    }
    const JpegBild* bild = form.Kursbild->Picture().Bild();
    if (!bild || !bild->HatBitmap() || bild->DekodierteZeilen() != bild->Hoehe()) {
        state.SkipWithError("the picture was not decoded completely by the repaint");
    }
}

void boden(benchmark::State& state, const std::string& datei) {
    Boden b;
    bool gut = true;
    for (auto _ : state) {
        gut = b.Lade(datei.c_str()) && gut;
        benchmark::DoNotOptimize(b.Bitmap().constBits());
    }
    if (!gut) {
        state.SkipWithError("the floor could not read or decode the picture");
    }
}

// The engine with a display that holds nothing but the picture holder: NeueZahlen reads a real
// picture file and its header, as the window's does.
class BildAnzeige : public AufgabenAnzeige {
public:
    void ZeigeAktKurs(const std::string& text) override { kurs_ = text; }
    void ZeigeVeraenderung(const std::string& text) override { veraenderung_ = text; }
    void LadeKursbild(std::int32_t grad, const std::string& richtung) override {
        bilder_.LadeDatei(KursbildDatei(grad, richtung));
    }
    std::string LiesEndkurs() override { return "123"; }

private:
    std::string kurs_;
    std::string veraenderung_;
    Bildhalter bilder_{24};
};

int wiederholungenJeBenchmark = 15;

template <class F> void registriere(const std::string& name, F f) {
    // Short repetitions, many of them, taking turns with the other benchmarks: the median then
    // shrugs off a busy moment of the machine.
    benchmark::RegisterBenchmark(name.c_str(), std::move(f))
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.04)
        ->Repetitions(wiederholungenJeBenchmark)
        ->ReportAggregatesOnly(true);
}

// Keeps the medians of every benchmark and passes everything on to the console report.
class Sammler : public benchmark::ConsoleReporter {
public:
    explicit Sammler(Mediane& mediane) : mediane_(mediane) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median" && !run.error_occurred) {
                const double faktor =
                    1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit); // to microseconds
                mediane_[run.run_name.function_name] = run.GetAdjustedCPUTime() * faktor;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    Mediane& mediane_;
};

} // namespace

std::vector<Wendebild> Wendebilder() {
    std::vector<Wendebild> bilder;
    for (const Wendung& w : kWendebilder) {
        const std::string datei = KursbildDatei(w.grad, w.richtung);
        if (datei.empty()) {
            throw std::runtime_error("no picture file for " + std::to_string(w.grad) + " " +
                                     w.richtung);
        }
        bilder.push_back({std::to_string(w.grad) + "-" + w.richtung, w.grad, w.richtung, datei});
    }
    return bilder;
}

QString WachstumsOrdner(int groesse) {
    return wachstumsBasis + QStringLiteral("/%1").arg(groesse);
}

std::string WachstumsDatei(int groesse) {
    return (WachstumsOrdner(groesse) + u'/').toStdString() + KursbildDatei(60, texte::kRechts);
}

void ErzeugeWachstumsbilder(const QString& basis) {
    wachstumsBasis = basis;
    // The longest turn has the most line in it; scaled up it stays a line drawing on white.
    const std::string laengste = KursbildDatei(450, texte::kRechts);
    QImage quelle(QString::fromStdString(laengste));
    if (quelle.isNull()) {
        throw std::runtime_error("cannot read " + laengste);
    }
    quelle = quelle.convertToFormat(QImage::Format_RGB32);
    for (int groesse : kGroessen) {
        const std::string datei = WachstumsDatei(groesse);
        QDir().mkpath(QFileInfo(QString::fromStdString(datei)).path());
        const QImage bild =
            quelle.scaled(groesse, groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        std::string fehler;
        if (!bilder::SchreibeJpeg(bild, datei, bilder::JpegOptionen{}, fehler)) {
            throw std::runtime_error("cannot write a growth picture: " + fehler);
        }
    }
}

void RegistriereBenchmarks(TForm1& form, int wiederholungen) {
    wiederholungenJeBenchmark = wiederholungen;
    // static: the benchmarks run after this returns
    static BildAnzeige anzeige;
    static SystemUhr uhr;
    static SystemZufall zufall;
    static Uebung uebung(uhr, zufall);
    for (const Wendebild& bild : Wendebilder()) {
        // The picture code alone, without the window: load into a holder and draw onto an image
        // of the window's pixel format, as the picture area's paint does.
        registriere("holder/" + bild.name, [bild](benchmark::State& state) {
            Bildhalter halter(24);
            QImage leinwand(150, 150, QImage::Format_RGB32);
            for (auto _ : state) {
                halter.LadeDatei(bild.datei);
                QPainter painter(&leinwand);
                ZeichneBitmap(painter, halter.ZuZeichnen());
            }
            if (halter.Bild()->DekodierteZeilen() != halter.Bild()->Hoehe()) {
                state.SkipWithError("the picture was not decoded completely");
            }
        });
        registriere("floor/" + bild.name,
                    [bild](benchmark::State& state) { boden(state, bild.datei); });
    }

    for (int groesse : kGroessen) {
        const QString ordner = WachstumsOrdner(groesse);
        registriere("growth/" + std::to_string(groesse), [&form, ordner](benchmark::State& state) {
            // The window reads its pictures below the working directory.
            const QString vorher = QDir::currentPath();
            QDir::setCurrent(ordner);
            aufgabe(state, form, 60, texte::kRechts);
            QDir::setCurrent(vorher);
        });
        const std::string datei = WachstumsDatei(groesse);
        registriere("growth-floor/" + std::to_string(groesse),
                    [datei](benchmark::State& state) { boden(state, datei); });
    }

    // Where a task's time goes, for the 60-rechts picture: the load alone, the file read within
    // it, the decoding alone (header and rows into the bitmap, from bytes in memory) and a later
    // repaint of the area, which copies the retained bitmap.
    {
        const std::string datei = KursbildDatei(60, texte::kRechts);
        const auto daten = LiesDatei(datei);
        registriere("part/load", [&form](benchmark::State& state) {
            for (auto _ : state) {
                form.Ablauf().LadeKursbild(60, texte::kRechts);
            }
        });
        // The file alone, by the load's own reading: open, size, the buffer, read, close.
        registriere("part/read", [datei](benchmark::State& state) {
            for (auto _ : state) {
                const std::vector<unsigned char> gelesen = LiesDatei(datei);
                benchmark::DoNotOptimize(gelesen.data());
            }
        });
        registriere("part/decode", [daten](benchmark::State& state) {
            for (auto _ : state) {
                auto bild = JpegBild::AusDaten(daten, 24);
                bild->Dekodiere();
                benchmark::DoNotOptimize(bild->Bitmap().Daten());
            }
        });
        registriere("part/repaint", [&form](benchmark::State& state) {
            form.Ablauf().LadeKursbild(60, texte::kRechts);
            QCoreApplication::sendPostedEvents();
            for (auto _ : state) {
                form.Kursbild->repaint();
            }
        });
    }

    registriere("engine/NeueZahlen", [](benchmark::State& state) {
        for (auto _ : state) {
            uebung.NeueZahlen(anzeige);
        }
    });
    registriere("engine/PruefeAntwort", [](benchmark::State& state) {
        uebung.NeueZahlen(anzeige);
        for (auto _ : state) {
            benchmark::DoNotOptimize(uebung.PruefeAntwort(anzeige));
        }
    });
    // The same task posed through the window: its labels take the texts as well.
    registriere("form/NeueZahlen", [&form](benchmark::State& state) {
        for (auto _ : state) {
            form.Ablauf().NeueZahlen();
        }
    });
}

Mediane FuehreBenchmarksAus() {
    Mediane mediane;
    Sammler sammler(mediane);
    sammler.SetOutputStream(&std::cerr);
    sammler.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&sammler);
    return mediane;
}

// CPU time of this thread, in microseconds.
double cpuUs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

Dauerlauf FuehreDauerlaufAus(TForm1& form, Zufall& zufall, int aufgaben) {
    zufall.Randomize(4711);
    std::vector<double> dauer(static_cast<std::size_t>(aufgaben));
    Dauerlauf lauf;
    lauf.aufgaben = aufgaben;
    lauf.rssVorherKib = rssKib();
    for (double& d : dauer) {
        const double anfang = cpuUs();
        form.Ablauf().NeueZahlen();
        QCoreApplication::sendPostedEvents();
        d = cpuUs() - anfang;
    }
    lauf.rssNachherKib = rssKib();
    const std::size_t block = std::min<std::size_t>(1000, dauer.size() / 2);
    lauf.ersteUs = Median({dauer.begin(), dauer.begin() + std::ptrdiff_t(block)});
    lauf.letzteUs = Median({dauer.end() - std::ptrdiff_t(block), dauer.end()});
    return lauf;
}

// One task of the window, as the user meets it; a function of its own, so that callgrind can count
// its instructions by name.
[[gnu::noinline]] void EineAufgabe(TForm1& form, const Wendebild& bild) {
    form.Ablauf().LadeKursbild(bild.grad, bild.richtung);
    QCoreApplication::sendPostedEvents();
}

[[gnu::noinline]] void EinBoden(Boden& boden, const std::string& datei) {
    if (!boden.Lade(datei.c_str())) {
        throw std::runtime_error("the floor cannot read " + datei);
    }
}

std::string PruefeBodenPixel(TForm1& form) {
    Boden b;
    for (const Wendebild& bild : Wendebilder()) {
        EineAufgabe(form, bild);
        const JpegBild* unser = form.Kursbild->Picture().Bild();
        if (!b.Lade(bild.datei.c_str())) {
            return "the floor cannot decode " + bild.datei;
        }
        if (!unser || unser->DekodierteZeilen() != unser->Hoehe() ||
            AlsQImage(unser->Bitmap()) != b.Bitmap()) {
            return "the floor's pixels differ from the window's for " + bild.datei;
        }
    }
    return {};
}

std::vector<Paar> MesseAufgabenPaare(TForm1& form, int paare, int jeBild) {
    Boden b;
    const std::vector<Wendebild> bilder = Wendebilder();
    // Short turns, picture by picture: a slow spell of the machine lands on both sides alike.
    auto unsere = [&](const Wendebild& bild) {
        const double anfang = cpuUs();
        for (int i = 0; i < jeBild; ++i) {
            EineAufgabe(form, bild);
        }
        return cpuUs() - anfang;
    };
    auto boden = [&](const std::string& datei) {
        const double anfang = cpuUs();
        for (int i = 0; i < jeBild; ++i) {
            EinBoden(b, datei);
        }
        return cpuUs() - anfang;
    };
    std::vector<Paar> ergebnis;
    const double n = double(bilder.size()) * jeBild;
    for (int p = -1; p < paare; ++p) { // pair -1 warms up
        Paar paar;
        for (std::size_t i = 0; i < bilder.size(); ++i) {
            // Who goes first alternates, so that neither side always meets a warmer cache.
            if ((i + std::size_t(p + 1)) % 2 == 0) {
                paar.unserUs += unsere(bilder[i]);
                paar.bodenUs += boden(bilder[i].datei);
            } else {
                paar.bodenUs += boden(bilder[i].datei);
                paar.unserUs += unsere(bilder[i]);
            }
        }
        paar.unserUs /= n;
        paar.bodenUs /= n;
        if (p >= 0) {
            ergebnis.push_back(paar);
        }
    }
    return ergebnis;
}

void ZaehleAnweisungen(TForm1& form, int aufgaben) {
#if __has_include(<valgrind/callgrind.h>)
    Boden b;
    const std::vector<Wendebild> bilder = Wendebilder();
    auto reihum = [&](auto&& eine) {
        for (int i = 0; i < aufgaben; ++i) {
            eine(bilder[std::size_t(i) % bilder.size()]);
        }
    };
    // One round outside the count, so that first-time work (the font, lazy set-up) stays out.
    reihum([&](const Wendebild& bild) { EineAufgabe(form, bild); });
    reihum([&](const Wendebild& bild) { EinBoden(b, bild.datei); });
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    reihum([&](const Wendebild& bild) { EineAufgabe(form, bild); });
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("task");
    CALLGRIND_TOGGLE_COLLECT;
    reihum([&](const Wendebild& bild) { EinBoden(b, bild.datei); });
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("floor");
#else
    (void)form;
    (void)aufgaben;
    std::cerr << "built without valgrind's callgrind.h: nothing counted\n";
#endif
}

} // namespace wendaro::bench
