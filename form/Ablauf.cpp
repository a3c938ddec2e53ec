#include "form/Ablauf.h"

#include "pictures/Kursbilddatei.h"

#include <string_view>

namespace wendaro::form {

Ablauf::Ablauf(Uebung& uebung, Oberflaeche& oberflaeche, int bildschirmTiefe)
    : uebung_(uebung), oberflaeche_(oberflaeche), bildhalter_(bildschirmTiefe),
      // Until the first task the labels show their design texts, and so do the names.
      aufgabe_{Element(id::AktKursLabel).text, Element(id::AndersKurslabel).text} {}

void Ablauf::FormCreate() {
    Beschrifte();
    uebung_.Randomize();
    NeueZahlen();
}

void Ablauf::NeueZahlen() {
    try {
        uebung_.NeueZahlen(*this);
    } catch (...) {
        Beschreibe();
        throw;
    }
    Beschreibe();
}

namespace {

// The answer field keeps the focus from task to task, so it names the task in its description.
constexpr std::size_t kAufgabenfeld = id::EndkursEdit;
static_assert(std::string_view(Element(kAufgabenfeld).zugangBeschreibung) == "{Aufgabe}");

// Whether a control's screen-reader texts name the task, and so may change with it.
constexpr bool NenntDieAufgabe(const Steuerelement& s) {
    return std::string_view(s.zugangName).find('{') != std::string_view::npos ||
           std::string_view(s.zugangBeschreibung).find('{') != std::string_view::npos;
}

} // namespace

void Ablauf::Beschrifte() {
    for (std::size_t i = 0; i < kSteuerelemente.size(); ++i) {
        const Steuerelement& s = kSteuerelemente[i];
        if (beschriftet_ && !NenntDieAufgabe(s)) {
            continue; // handed over once, never changes
        }
        Zugangstexte neu{Zugangstext(s.zugangName, aufgabe_),
                         Zugangstext(s.zugangBeschreibung, aufgabe_)};
        if (!beschriftet_ || neu != zugang_[i]) {
            oberflaeche_.SetzeZugang(i, neu);
            zugang_[i] = std::move(neu);
        }
    }
    beschriftet_ = true;
}

void Ablauf::Beschreibe() {
    Beschrifte();
    beschreibung_ = Aufgabenbeschreibung(aufgabe_);
    oberflaeche_.KuendigeAn(kAufgabenfeld, beschreibung_);
}

void Ablauf::NeuButtonClick() {
    NeueZahlen();
}

Handlung Ablauf::GoButtonClick() {
    const std::string urteil = uebung_.PruefeAntwort(*this);
    co_await oberflaeche_.ZeigeKasten(urteil);
    // The task on show is new even when its picture failed: it gets an empty field either way.
    struct Leeren {
        Oberflaeche& oberflaeche;
        ~Leeren() { oberflaeche.LeereText(id::EndkursEdit); }
    } leeren{oberflaeche_};
    NeueZahlen();
}

Handlung Ablauf::FormKeyDown(std::uint16_t& key) {
    return EndkursEditKeyDown(key);
}

Handlung Ablauf::EndkursEditKeyDown(std::uint16_t& key) {
    if (key == kEnterTaste) {
        return GoButtonClick();
    }
    return {};
}

void Ablauf::CheckBox1Click() {
    // The turn as text, with its label.
    const bool sichtbar = oberflaeche_.Angehakt(id::CheckBox1);
    oberflaeche_.Zeige(id::AndersKurslabel, sichtbar);
    oberflaeche_.Zeige(id::Label2, sichtbar);
}

void Ablauf::EndkursEditKeyPress(char& key) {
    if (!ZeichenErlaubt(key)) {
        oberflaeche_.Piep();
        key = 0;
    }
}

Handlung Ablauf::Klick(Ereignis ereignis) {
    switch (ereignis) {
    case Ereignis::GoButtonClick:
        return GoButtonClick();
    case Ereignis::NeuButtonClick:
        NeuButtonClick();
        break;
    case Ereignis::CheckBox1Click:
        CheckBox1Click();
        break;
    case Ereignis::Keines:
    case Ereignis::Endkurs:
        break; // no click of its own
    }
    return {};
}

Handlung Ablauf::Klick(std::size_t steuerelement) {
    if (steuerelement >= kSteuerelemente.size()) {
        return {};
    }
    return Klick(Element(steuerelement).ereignis);
}

void Ablauf::ZeigeAktKurs(const std::string& text) {
    aufgabe_.aktKurs = text;
    oberflaeche_.SetzeText(id::AktKursLabel, text);
}

void Ablauf::ZeigeVeraenderung(const std::string& text) {
    aufgabe_.veraenderung = text;
    oberflaeche_.SetzeText(id::AndersKurslabel, text);
}

void Ablauf::LadeKursbild(std::int32_t grad, const std::string& richtung) {
    const std::string datei = KursbildDatei(grad, richtung);
    if (datei.empty()) {
        return; // no picture for a pair outside the table
    }
    bildhalter_.LadeDatei(datei);
    // Decoded and drawn at the next paint.
    oberflaeche_.Neuzeichnen(id::Kursbild);
}

std::string Ablauf::LiesEndkurs() {
    return oberflaeche_.LiesText(id::EndkursEdit);
}

} // namespace wendaro::form
