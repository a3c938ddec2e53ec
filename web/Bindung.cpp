// The embind binding: what the page reaches of the core. The window's layout and texts, the
// rules for keys (what a key types, which character is printable, Enter on a focused control),
// and the program: the engine with the browser's clock and generator for the whole visit, and
// the window.

#include "base/Texte.h"
#include "base/Wendungen.h"
#include "exercise/Laufzeit.h"
#include "exercise/Uebung.h"
#include "form/Layout.h"
#include "form/Regeln.h"
#include "form/Tasten.h"
#include "pictures/Kursbilddatei.h"
#include "web/Fehlergrenze.h"
#include "web/Seite.h"
#include "web/Tasten.h"
#include "web/U_Wendaro.h"

#include <memory>
#include <string>

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace wendaro {

namespace {

using emscripten::val;

// Runs `baue` for the page; should it fail (short of memory), the page gets {fehler} with the
// error box's text instead, as no C++ exception may reach JavaScript.
template <class F> val FuerDieSeite(F&& baue) noexcept {
    try {
        return baue();
    } catch (...) {
        const std::string text = form::Fehlertext(std::current_exception());
        try {
            val fehler = val::object();
            fehler.set("fehler", AlsBytes(text));
            return fehler;
        } catch (...) {
            return val::null();
        }
    }
}

// The controls in creation order, which is the tab order of those that take the focus: kind,
// name, place, size, text, font, visibility, tab order and the step their event runs. Their
// screen-reader texts come from the handlers (SetzeZugang), with the task filled in.
val steuerelemente() {
    val liste = val::array();
    for (const form::Steuerelement& s : form::kSteuerelemente) {
        val e = val::object();
        e.set("art", s.art);
        e.set("name", std::string(s.name));
        e.set("links", s.ort.links);
        e.set("oben", s.ort.oben);
        e.set("breite", s.ort.breite);
        e.set("hoehe", s.ort.hoehe);
        e.set("text", AlsBytes(s.text));
        e.set("schrift", s.schrift);
        e.set("sichtbar", s.sichtbar);
        e.set("tabReihenfolge", s.tabReihenfolge);
        e.set("ereignis", s.ereignis);
        liste.call<void>("push", e);
    }
    return liste;
}

// The window as a whole: title, caption, client area, fonts, and the boxes' button.
val fenster() {
    val f = val::object();
    f.set("titel", AlsBytes(form::kTitel));
    f.set("caption", AlsBytes(form::kCaption));
    f.set("clientBreite", form::kClientBreite);
    f.set("clientHoehe", form::kClientHoehe);
    f.set("schriftart", AlsBytes(form::kSchriftart));
    f.set("fensterschriftPixel", form::kFensterschriftPixel);
    f.set("grosseSchriftPixel", form::kGrosseSchriftPixel);
    f.set("ok", AlsBytes(texte::kOk));
    return f;
}

// What the page asks for at start: the controls and the window.
val Steuerelemente() {
    return FuerDieSeite([] { return steuerelemente(); });
}

val Fenster() {
    return FuerDieSeite([] { return fenster(); });
}

// The files of the turn pictures, which the page fetches ahead (Windows-1252 bytes).
val Kursbilder() {
    return FuerDieSeite([] {
        val namen = val::array();
        for (const std::int32_t grad : kWendungen) {
            for (const char* richtung : {"rechts", "links"}) {
                namen.call<void>("push", AlsBytes(KursbildDatei(grad, richtung)));
            }
        }
        return namen;
    });
}

// The character a key of the page types (KeyboardEvent's key as Windows-1252 bytes, and its
// modifiers): a byte, or -1 for none. Where even that fails for want of memory, nothing.
int Getippt(const std::string& key, bool strg, bool alt, bool meta, bool altGr) noexcept {
    try {
        const std::string zeichen = form::GetippteZeichen(AlsTaste(key, strg, alt, meta, altGr));
        return zeichen.empty() ? -1 : static_cast<unsigned char>(zeichen.front());
    } catch (...) {
        return -1;
    }
}

// Whether a typed character (a Windows-1252 byte) goes into the field as text.
bool Druckbar(int zeichen) {
    return form::Druckbar(static_cast<char>(zeichen));
}

// One visit of the page: the engine for the whole of it and the window, which the page builds
// first and then starts.
class Programm {
public:
    // Over the page the page handed over as Module.wendaroSeite (web/Seite.h).
    Programm() { SetzeFehlerseite(&seite_); }
    ~Programm() {
        form_.reset();
        SetzeFehlerseite(nullptr);
    }
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    // Makes the window over the page's elements and runs FormCreate.
    void Start() {
        Sicher([this] { form_ = std::make_unique<TForm1>(uebung_, seite_); });
        if (form_) {
            form_->FormCreate();
        }
    }
    void Klick(form::Ereignis ereignis) {
        if (form_) {
            form_->Klick(ereignis);
        }
    }
    int Taste(int steuerelement, int key, int zeichen) {
        return form_ ? form_->Taste(steuerelement, key, zeichen) : -1;
    }
    int Zeichen(int steuerelement, int zeichen) {
        return form_ ? form_->Zeichen(steuerelement, zeichen) : -1;
    }
    void Zeichne() {
        if (form_) {
            form_->ZeichneKursbild();
        }
    }
    void Seitenfehler(const std::string& meldung) {
        if (form_) {
            form_->ZeigeSeitenfehler(meldung);
        } else {
            Sicher([&] { throw SeitenFehler(meldung); });
        }
    }

private:
    Seite seite_;
    SystemUhr uhr_;
    SystemZufall zufall_;
    Uebung uebung_{uhr_, zufall_};
    std::unique_ptr<TForm1> form_;
};

} // namespace

} // namespace wendaro

EMSCRIPTEN_BINDINGS(wendaro) {
    using namespace emscripten;
    using namespace wendaro;
    enum_<form::Art>("Art")
        .value("Label", form::Art::Label)
        .value("Bild", form::Art::Bild)
        .value("Edit", form::Art::Edit)
        .value("Button", form::Art::Button)
        .value("CheckBox", form::Art::CheckBox);
    enum_<form::Schrift>("Schrift")
        .value("Keine", form::Schrift::Keine)
        .value("Fenster", form::Schrift::Fenster)
        .value("Gross", form::Schrift::Gross)
        .value("GrossFett", form::Schrift::GrossFett);
    enum_<form::Ereignis>("Ereignis")
        .value("Keines", form::Ereignis::Keines)
        .value("GoButtonClick", form::Ereignis::GoButtonClick)
        .value("NeuButtonClick", form::Ereignis::NeuButtonClick)
        .value("CheckBox1Click", form::Ereignis::CheckBox1Click)
        .value("Endkurs", form::Ereignis::Endkurs);
    function("steuerelemente", &Steuerelemente);
    function("fenster", &Fenster);
    function("kursbilder", &Kursbilder);
    function("enterKlickt", &form::EnterKlickt);
    function("getippt", &Getippt);
    function("druckbar", &Druckbar);
    class_<Programm>("Programm")
        .constructor<>()
        .function("start", &Programm::Start)
        .function("klick", &Programm::Klick)
        .function("taste", &Programm::Taste)
        .function("zeichen", &Programm::Zeichen)
        .function("zeichne", &Programm::Zeichne)
        .function("seitenfehler", &Programm::Seitenfehler);
}
