#include "Aufgabe.h"

#include "Konvertierung.h"
#include "Laufzeit.h"

#include <array>
#include <exception>

namespace wendaro {

Uebungszustand Zustand;

namespace {

constexpr std::array<std::int32_t, 7> kWendungen{60, 90, 120, 150, 180, 270, 450};

} // namespace

void NeueZahlen(AufgabenAnzeige& anzeige) {
    Zustand.AktKurs = Random(360);
    Zustand.AktKursText = KursText(Zustand.AktKurs);
    anzeige.ZeigeAktKurs(Zustand.AktKursText);

    Zustand.Veraenderung = kWendungen[static_cast<std::size_t>(Random(7))];

    Zustand.RichtungZufall = Random(10) + 1; // 1..10
    Zustand.Richtung = Zustand.RichtungZufall < 6 ? "rechts" : "links";

    // " ° " with the degree sign as the byte 0xB0.
    anzeige.ZeigeVeraenderung(IntToStr(Zustand.Veraenderung) + " \xB0 " + Zustand.Richtung);

    // The picture may fail; the task on show still needs its fold and its start time, or the
    // next check would judge a 450 turn or time from the previous task.
    std::exception_ptr bildFehler;
    try {
        anzeige.LadeKursbild(Zustand.Veraenderung, Zustand.Richtung);
    } catch (...) {
        bildFehler = std::current_exception();
    }

    if (Zustand.Veraenderung == 450) {
        Zustand.Veraenderung = 90;
    }
    Zustand.StartZeit = GetTickCount();

    if (bildFehler) {
        std::rethrow_exception(bildFehler);
    }
}

std::int32_t RichtigerKurs(std::int32_t aktKurs, std::int32_t veraenderung,
                           const std::string& richtung) {
    if (richtung == "rechts") {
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

std::string PruefeAntwort(AufgabenAnzeige& anzeige) {
    Zustand.StopZeit = GetTickCount();

    const std::string text = anzeige.LiesEndkurs();
    Zustand.Antwort = text.empty() ? 0 : StrToInt(text);

    const std::int32_t richtig =
        RichtigerKurs(Zustand.AktKurs, Zustand.Veraenderung, Zustand.Richtung);
    const std::uint32_t dauer = Zustand.StopZeit - Zustand.StartZeit; // modulo 2^32

    // 0xF6 is "ö" in Windows-1252.
    const std::string zeitZeile = "Ben\xF6tigte Zeit: " + ZeitText(dauer) + " Sekunden";
    if (richtig == Zustand.Antwort) {
        return "Richtig!\r\n" + zeitZeile;
    }
    return "Falsch! Richtig ist " + IntToStr(richtig) + "!\r\n" + zeitZeile;
}

} // namespace wendaro
