// Ten thousand tasks through the real window on the offscreen platform: each is posed, painted
// and then answered right, wrong, empty (which counts as 0) or with pasted garbage, or skipped
// with "Neue Aufgabe".
// Two of the fourteen pictures are broken, one missing and one whose decoding fails, so the
// load's and the paint's error paths each run about 700 times, besides 2,000 conversion errors.
// Every task must show what it should (its picture, a verdict, or the right error, once), and
// resident memory after the first thousand tasks must grow by less than 1 MiB.
//   wendaro_dauerlauf [TASKS]   (default 10000; exit code 0 when everything held)

#include "base/Texte.h"
#include "exercise/Uebung.h"
#include "pictures/JpegBild.h"
#include "pictures/Kursbilddatei.h"
#include "tests/support/Dialogprotokoll.h"
#include "tests/support/JpegDateien.h"
#include "tests/support/SteuerbareUhr.h"
#include "tests/support/Zeichensatz.h"
#include "ui/Anwendung.h"
#include "ui/Start.h"
#include "ui/U_Wendaro.h"
#include "ui/Zeichensatz.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <unistd.h>

#include <jerror.h>

using namespace wendaro;
using namespace wendaro::pruefung;

namespace {

const char* const kFehlt = "120-links.jpg";   // removed
const char* const kKaputt = "270-rechts.jpg"; // its quantisation table renamed: decoding fails

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long gesamt = 0;
    long resident = 0;
    statm >> gesamt >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int verstoesse = 0;

void Pruefe(bool gilt, long aufgabe, const QString& was) {
    if (!gilt) {
        ++verstoesse;
        if (verstoesse <= 20) {
            std::fprintf(stderr, "task %ld: %s\n", aufgabe, qPrintable(was));
        }
    }
}

bool KopiereBilder(const QDir& ziel) {
    const QDir quelle(QStringLiteral(WENDARO_IMG));
    if (!ziel.mkpath(QStringLiteral("img"))) {
        return false;
    }
    for (const QString& name : quelle.entryList({QStringLiteral("*.jpg")}, QDir::Files)) {
        if (!QFile::copy(quelle.filePath(name), ziel.filePath(QStringLiteral("img/") + name))) {
            return false;
        }
    }
    QFile::remove(ziel.filePath(QStringLiteral("img/") + kFehlt));
    QFile heil(quelle.filePath(kKaputt));
    if (!heil.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray daten = heil.readAll();
    const pruefung::Bytes kaputt =
        pruefung::OhneQuantisierungstabelle0(pruefung::Bytes(daten.begin(), daten.end()));
    pruefung::SchreibeDatei(ziel.filePath(QStringLiteral("img/") + kKaputt).toStdString(), kaputt);
    return true;
}

// Text as one might paste it by mistake: letters, digits, signs, blanks, tabs, umlauts, CJK and
// emoji, now and then very long; always with one character no integer has.
QString Muell(std::mt19937& zufall) {
    static const QString zeichen = QStringLiteral(
        "0123456789abcdefxX$+- \t.,;#!?\u00e4\u00f6\u00fc\u00df\u20ac\u4e2d\u0645\U0001F600");
    std::uniform_int_distribution<int> laenge(1, zufall() % 50 == 0 ? 3000 : 40);
    std::uniform_int_distribution<int> wahl(0, int(zeichen.size()) - 1);
    QString text;
    const int n = laenge(zufall);
    for (int i = 0; i < n; ++i) {
        QChar c = zeichen[wahl(zufall)];
        if (c.isHighSurrogate()) {
            text += c;
            c = zeichen[zeichen.indexOf(c) + 1];
        } else if (c.isLowSurrogate()) {
            continue;
        }
        text += c;
    }
    const QString fremd = QStringLiteral("g#?\u00e4\u4e2d");
    text.insert(int(zufall() % (text.size() + 1)), fremd[int(zufall() % fremd.size())]);
    return text;
}

struct Zaehler {
    long bilder = 0;
    long ladefehler = 0;
    long dekodierfehler = 0;
    long urteile = 0;
    long umwandlungsfehler = 0;
    long uebersprungen = 0;
};

class Dauerlauf {
public:
    Dauerlauf(TForm1& form, const Uebung& uebung, Dialogprotokoll& protokoll)
        : form_(form), zustand_(uebung.Zustand()), protokoll_(protokoll) {}

    // The task just posed: its labels, and at the load either its picture or the open error.
    void PruefePosieren(long nr, JpegBild* bildVorher) {
        const QStringList teile = form_.AndersKurslabel->text().split(u' ');
        const std::string datei =
            teile.size() == 3 ? KursbildDatei(teile[0].toInt(), VonQt(teile[2])) : std::string();
        Pruefe(!datei.empty(), nr, QStringLiteral("turn text: ") + form_.AndersKurslabel->text());
        Pruefe(form_.AktKursLabel->text() == ZuQt(zustand_.AktKursText), nr,
               QStringLiteral("heading label"));
        fehlt_ = datei == std::string("img/") + kFehlt;
        kaputt_ = datei == std::string("img/") + kKaputt;
        if (fehlt_) {
            ++zaehler_.ladefehler;
            Pruefe(protokoll_.fehler ==
                       QStringList{ZuQt("Datei " + datei + " kann nicht ge\xF6" + "ffnet werden.")},
                   nr, QStringLiteral("load error: ") + protokoll_.fehler.join(u'|'));
            Pruefe(!bildVorher || form_.Kursbild->Picture().Bild() == bildVorher, nr,
                   QStringLiteral("the previous picture did not stay"));
        } else {
            Pruefe(protokoll_.fehler.isEmpty(), nr,
                   QStringLiteral("unexpected error: ") + protokoll_.fehler.join(u'|'));
            Pruefe(!bildVorher || form_.Kursbild->Picture().Bild() != bildVorher, nr,
                   QStringLiteral("no new picture"));
        }
        protokoll_.fehler.clear();
    }

    // Paints the area twice: the first paint decodes (and reports a broken picture once).
    void PruefeZeichnen(long nr) {
        const bool neu = !fehlt_;
        form_.Kursbild->repaint();
        QCoreApplication::processEvents();
        form_.Kursbild->repaint();
        QCoreApplication::processEvents();
        JpegBild* bild = form_.Kursbild->Picture().Bild();
        if (neu && kaputt_) {
            ++zaehler_.dekodierfehler;
            const QString erwartet =
                QStringLiteral("JPEG-Fehler #%1.").arg(int(JERR_NO_QUANT_TABLE));
            Pruefe(protokoll_.fehler == QStringList{erwartet}, nr,
                   QStringLiteral("decode error: ") + protokoll_.fehler.join(u'|'));
            Pruefe(bild->HatBitmap() && bild->DekodierteZeilen() == 0, nr,
                   QStringLiteral("rows from a broken picture"));
        } else {
            Pruefe(protokoll_.fehler.isEmpty(), nr,
                   QStringLiteral("unexpected error: ") + protokoll_.fehler.join(u'|'));
            if (neu) {
                ++zaehler_.bilder;
                Pruefe(bild->HatBitmap() && bild->DekodierteZeilen() == bild->Hoehe(), nr,
                       QStringLiteral("picture not drawn"));
            }
        }
        protokoll_.fehler.clear();
    }

    // Answers the task on show in one of five ways; each poses the next task.
    void Antworte(long nr, std::mt19937& zufall) {
        const std::int32_t soll =
            RichtigerKurs(zustand_.AktKurs, zustand_.Veraenderung, zustand_.Richtung);
        JpegBild* bild = form_.Kursbild->Picture().Bild();
        protokoll_.urteile.clear();
        switch (nr % 5) {
        case 0:
        case 1:
        case 2: {
            // Right, wrong, and empty, which counts as 0 and so is always wrong.
            const std::int32_t antwort = nr % 5 == 0 ? soll : soll % 360 + 1;
            form_.EndkursEdit->setText(nr % 5 == 2 ? QString() : QString::number(antwort));
            form_.GoButton->click();
            ++zaehler_.urteile;
            // The verdict's first line with its line end: right, or wrong with the heading.
            const std::string urteil = texte::Urteilstext(nr % 5 == 0, std::to_string(soll), "");
            const std::string zeilenende = texte::kZeilenende;
            const QString kopf = QString::fromStdString(
                Utf8(urteil.substr(0, urteil.find(zeilenende) + zeilenende.size())));
            Pruefe(protokoll_.urteile.size() == 1 && protokoll_.urteile[0].startsWith(kopf), nr,
                   QStringLiteral("verdict: ") + protokoll_.urteile.join(u'|'));
            Pruefe(form_.EndkursEdit->text().isEmpty(), nr, QStringLiteral("field not emptied"));
            break;
        }
        case 3: {
            form_.EndkursEdit->clear();
            QApplication::clipboard()->setText(Muell(zufall));
            form_.EndkursEdit->paste();
            const QString text = form_.EndkursEdit->text();
            form_.GoButton->click();
            ++zaehler_.umwandlungsfehler;
            const QString erwartet =
                QStringLiteral("'%1' ist kein g\u00fcltiger Integerwert.").arg(ZuQt(VonQt(text)));
            Pruefe(!text.isEmpty() && protokoll_.fehler == QStringList{erwartet} &&
                       protokoll_.urteile.isEmpty(),
                   nr,
                   QStringLiteral("conversion error for '%1': %2")
                       .arg(text, protokoll_.fehler.join(u'|')));
            Pruefe(form_.EndkursEdit->text() == text, nr, QStringLiteral("field changed"));
            Pruefe(form_.Kursbild->Picture().Bild() == bild, nr,
                   QStringLiteral("picture changed by an error"));
            protokoll_.fehler.clear();
            form_.NeuButton->click();
            break;
        }
        default:
            form_.NeuButton->click();
            ++zaehler_.uebersprungen;
            Pruefe(protokoll_.urteile.isEmpty(), nr, QStringLiteral("verdict on skipping"));
            break;
        }
        PruefePosieren(nr + 1, bild);
    }

    const Zaehler& Zaehlung() const { return zaehler_; }

private:
    TForm1& form_;
    const Uebungszustand& zustand_;
    Dialogprotokoll& protokoll_;
    Zaehler zaehler_;
    bool fehlt_ = false;
    bool kaputt_ = false;
};

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const long aufgaben = argc > 1 ? std::atol(argv[1]) : 10000;
    TApplication app(argc, argv);
    RichteAnwendungEin(app);

    QTemporaryDir arbeit;
    if (!arbeit.isValid() || !KopiereBilder(QDir(arbeit.path())) ||
        !QDir::setCurrent(arbeit.path())) {
        std::fprintf(stderr, "cannot set up the picture folder\n");
        return 2;
    }
    Dialogprotokoll protokoll;
    DialogeErsetzt dialoge(protokoll);
    SteuerbareUhr uhr;
    uhr.ticks = 1000;
    uhr.naechste = [&uhr] { return uhr.ticks += 1234; };
    uhr.mitternacht = 20240229; // the engine's draws, seeded by the window's FormCreate
    SkriptZufall ziehungen;
    Uebung uebung(uhr, ziehungen);
    std::mt19937 zufall(20240229); // the answers

    // The first task is posed while the window is built, against the design-time picture.
    long rssNachTausend = 0;
    {
        std::unique_ptr<TForm1> form = ErzeugeForm1(uebung);
        ZeigeForm1(*form);
        QCoreApplication::processEvents();
        Dauerlauf lauf(*form, uebung, protokoll);
        lauf.PruefePosieren(0, nullptr);
        for (long nr = 0; nr < aufgaben; ++nr) {
            lauf.PruefeZeichnen(nr);
            lauf.Antworte(nr, zufall);
            if (nr + 1 == 1000) {
                rssNachTausend = ResidentKiB();
            }
            if ((nr + 1) % 1000 == 0) {
                std::printf("%6ld tasks, resident %ld KiB\n", nr + 1, ResidentKiB());
                std::fflush(stdout);
            }
        }
        const long rssEnde = ResidentKiB();
        const Zaehler& z = lauf.Zaehlung();
        std::printf("pictures %ld, load errors %ld, decode errors %ld, verdicts %ld, "
                    "conversion errors %ld, skipped %ld, violations %d\n",
                    z.bilder, z.ladefehler, z.dekodierfehler, z.urteile, z.umwandlungsfehler,
                    z.uebersprungen, verstoesse);
        Pruefe(z.urteile + z.umwandlungsfehler + z.uebersprungen == aufgaben, aufgaben,
               QStringLiteral("tasks without an outcome"));
        if (aufgaben >= 10000) {
            const long wachstum = rssEnde - rssNachTausend;
            std::printf("resident memory after 1000 tasks %ld KiB, at the end %ld KiB, "
                        "growth %ld KiB\n",
                        rssNachTausend, rssEnde, wachstum);
            Pruefe(wachstum < 1024, aufgaben,
                   QStringLiteral("memory grew by %1 KiB").arg(wachstum));
            Pruefe(z.ladefehler >= 500 && z.dekodierfehler >= 500, aufgaben,
                   QStringLiteral("the error paths ran too rarely"));
        }
    }
    QCoreApplication::processEvents();
    std::printf("%s\n", verstoesse == 0 ? "soak: all tasks held" : "soak: FAILED");
    return verstoesse == 0 ? 0 : 1;
}
