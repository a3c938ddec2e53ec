#include "form/Regeln.h"

#include "base/Fehler.h"

#include <new>

namespace wendaro::form {

bool ZeichenErlaubt(char zeichen) {
    return zeichen == 8 || zeichen == 10 || (zeichen >= '0' && zeichen <= '9');
}

std::string Fehlermeldung(std::exception_ptr fehler) {
    try {
        std::rethrow_exception(fehler);
    } catch (const Fehler& e) {
        return e.Meldung();
    } catch (const std::bad_alloc&) {
        return "Zu wenig Arbeitsspeicher";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unbekannter Fehler";
    }
}

std::string MitSchlusspunkt(std::string meldung) {
    // Windows-1252 bytes above 0x7F are letters and signs of higher code.
    if (!meldung.empty() && static_cast<unsigned char>(meldung.back()) > '.') {
        meldung += '.';
    }
    return meldung;
}

std::string Aufgabenbeschreibung(const std::string& aktKursText,
                                 const std::string& veraenderungText) {
    // 0xE4 is "ä" in Windows-1252.
    return "Aktueller Kurs " + aktKursText + ", Ver\xE4nderung " + veraenderungText;
}

} // namespace wendaro::form
