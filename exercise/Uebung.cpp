#include "exercise/Uebung.h"

#include "base/Texte.h"
#include "base/Wendungen.h"
#include "exercise/Konvertierung.h"

namespace wendaro {

void Uebung::Randomize() {
    zufall_.Randomize(uhr_.MillisekundenSeitMitternachtUtc());
}

void Uebung::NeueZahlen(AufgabenAnzeige& anzeige) {
    Uebungszustand& z = zustand_;
    z.AktKurs = zufall_.Random(360);
    z.AktKursText = KursText(z.AktKurs);
    anzeige.ZeigeAktKurs(z.AktKursText);

    z.Veraenderung = kWendungen[static_cast<std::size_t>(zufall_.Random(7))];

    z.RichtungZufall = zufall_.Random(10) + 1; // 1..10
    z.Richtung = z.RichtungZufall < 6 ? texte::kRechts : texte::kLinks;

    anzeige.ZeigeVeraenderung(texte::Wendungstext(z.Veraenderung, z.Richtung));

    // The picture may fail; the task on show still needs its fold and its start time, or the
    // next check would judge a 450 turn or time from the previous task. So both are taken on
    // the way out of the picture step, whichever way that is, and its error passes on as is.
    struct Abschluss {
        Uebungszustand& z;
        Uhr& uhr;
        ~Abschluss() {
            if (z.Veraenderung == 450) {
                z.Veraenderung = 90;
            }
            z.StartZeit = uhr.GetTickCount();
        }
    } abschluss{z, uhr_};
    anzeige.LadeKursbild(z.Veraenderung, z.Richtung);
}

std::int32_t RichtigerKurs(std::int32_t aktKurs, std::int32_t veraenderung,
                           const std::string& richtung) {
    if (richtung == texte::kRechts) {
        std::int32_t kurs = aktKurs + veraenderung;
        if (kurs > 360) {
            kurs -= 360;
        }
        return kurs;
    }
    std::int32_t kurs = aktKurs - veraenderung;
    if (kurs <= 0) {
        kurs += 360;
    }
    return kurs;
}

std::string Uebung::PruefeAntwort(AufgabenAnzeige& anzeige) {
    Uebungszustand& z = zustand_;
    z.StopZeit = uhr_.GetTickCount();

    const std::string text = anzeige.LiesEndkurs();
    z.Antwort = text.empty() ? 0 : StrToInt(text);

    const std::int32_t richtig = RichtigerKurs(z.AktKurs, z.Veraenderung, z.Richtung);
    const std::uint32_t dauer = z.StopZeit - z.StartZeit; // modulo 2^32

    return texte::Urteilstext(richtig == z.Antwort, IntToStr(richtig), ZeitText(dauer));
}

} // namespace wendaro
