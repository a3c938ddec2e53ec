#pragma once

// Every German text the core shows, in one place. The core's texts are Windows-1252 bytes, so the
// letters beyond ASCII are written as bytes: 0xE4 "ä", 0xF6 "ö", 0xFC "ü", 0xB0 "°", 0x96 the en
// dash. A literal is split after such an escape where a hex digit follows ("g\xFC" "ltig").
// Front ends convert them to their toolkit's text at the boundary.

#include <cstddef>
#include <cstdint>
#include <string>

namespace wendaro::texte {

// The program's title: the taskbar entry and every box.
inline constexpr const char* kTitel = "Wendaro";
// The window's caption: the title and a credit line.
inline constexpr const char* kCaption =
    "Wendaro \x96 Kurstraining f\xFCr Piloten, vom Wendaro-Team";

// The layout's texts.
inline constexpr const char* kAktuellerKurs = "Aktueller Kurs:";
inline constexpr const char* kVeraenderung = "Ver\xE4nderung:";
inline constexpr const char* kEndkurs = "Endkurs:";
inline constexpr const char* kOk = "OK";
inline constexpr const char* kNeueAufgabe = "Neue Aufgabe";
inline constexpr const char* kTextform = "Ver\xE4nderung auch in Textform anzeigen";

// The two directions of a turn, as its text and its picture's file name spell them.
inline constexpr const char* kRechts = "rechts";
inline constexpr const char* kLinks = "links";

// The turn as text puts the degree sign between blanks: "90 ° rechts".
inline constexpr const char* kGradZeichen = " \xB0 ";

// Appends the turn as text, "90 ° rechts", to `text`: a std::string, or anything else that
// appends a NUL-terminated string with +=, so that the benchmarks' floors can make it at compile
// time.
template <class Text>
constexpr Text& HaengeWendungAn(Text& text, std::int32_t grad, const char* richtung) {
    // Decimal digits from the right, with "-" when negative; the magnitude as unsigned, so that
    // the smallest value has one too. Eleven characters at most, and the NUL.
    char ziffern[12]{};
    std::size_t anfang = 11;
    std::uint32_t rest = grad < 0 ? 0u - std::uint32_t(grad) : std::uint32_t(grad);
    do {
        ziffern[--anfang] = char('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (grad < 0) {
        ziffern[--anfang] = '-';
    }
    text += ziffern + anfang;
    text += kGradZeichen;
    text += richtung;
    return text;
}

inline std::string Wendungstext(std::int32_t grad, const std::string& richtung) {
    std::string text;
    return HaengeWendungAn(text, grad, richtung.c_str());
}

// The verdict: two lines, CR LF between them.
inline constexpr const char* kRichtig = "Richtig!";
inline constexpr const char* kFalsch = "Falsch! Richtig ist ";
inline constexpr const char* kFalschNach = "!";
inline constexpr const char* kZeilenende = "\r\n";
inline constexpr const char* kBenoetigteZeit = "Ben\xF6tigte Zeit: ";
inline constexpr const char* kSekunden = " Sekunden";

// Appends the verdict to `text`, as HaengeWendungAn does: whether the answer was right, and if
// not the right heading `kurs`; then the time taken, `zeit` the seconds as the engine writes them.
template <class Text>
constexpr Text& HaengeUrteilAn(Text& text, bool richtig, const char* kurs, const char* zeit) {
    if (richtig) {
        text += kRichtig;
    } else {
        text += kFalsch;
        text += kurs;
        text += kFalschNach;
    }
    text += kZeilenende;
    text += kBenoetigteZeit;
    text += zeit;
    text += kSekunden;
    return text;
}

inline std::string Urteilstext(bool richtig, const std::string& kurs, const std::string& zeit) {
    std::string text;
    return HaengeUrteilAn(text, richtig, kurs.c_str(), zeit.c_str());
}

// The errors; each message is the text before and after what it names.
inline constexpr const char* kKeinIntegerVor = "'";
inline constexpr const char* kKeinIntegerNach = "' ist kein g\xFC"
                                                "ltiger Integerwert";
inline constexpr const char* kDateiVor = "Datei ";
inline constexpr const char* kDateiNach = " kann nicht ge\xF6"
                                          "ffnet werden";
inline constexpr const char* kStreamLesefehler = "Stream-Lesefehler";
inline constexpr const char* kJpegFehler = "JPEG-Fehler #";
inline constexpr const char* kZuWenigSpeicher = "Zu wenig Arbeitsspeicher";
inline constexpr const char* kUnbekannterFehler = "Unbekannter Fehler";

// What a screen reader hears: the controls' names and descriptions; {Kurs}, {Veraenderung} and
// {Aufgabe} stand for the task on show.
inline constexpr const char* kZugangAktuellerKurs = "Aktueller Kurs";
inline constexpr const char* kZugangAktKurs = "Aktueller Kurs {Kurs}";
inline constexpr const char* kZugangVeraenderung = "Ver\xE4nderung";
inline constexpr const char* kZugangAndersKurs = "Ver\xE4nderung {Veraenderung}";
inline constexpr const char* kZugangEndkurs = "Endkurs";
inline constexpr const char* kZugangBild = "Bild der Kurs\xE4nderung";
inline constexpr const char* kZugangPruefen = "Antwort pr\xFC"
                                              "fen";
// The task on show in words: "Aktueller Kurs 030, Veränderung 90 ° rechts".
inline constexpr const char* kAufgabe = "Aktueller Kurs {Kurs}, Ver\xE4nderung {Veraenderung}";

} // namespace wendaro::texte
