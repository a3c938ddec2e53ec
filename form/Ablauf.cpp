#include "form/Ablauf.h"

#include "form/Regeln.h"

namespace wendaro::form {

Ablauf::Ablauf(Uebung& uebung, Oberflaeche& oberflaeche)
    : uebung_(uebung), oberflaeche_(oberflaeche) {}

void Ablauf::FormCreate() {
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

void Ablauf::Beschreibe() {
    beschreibung_ = Aufgabenbeschreibung(aktKursText_, veraenderungText_);
    oberflaeche_.BeschreibeAufgabe(beschreibung_);
}

void Ablauf::NeuButtonClick() {
    NeueZahlen();
}

void Ablauf::GoButtonClick() {
    const std::string urteil = uebung_.PruefeAntwort(*this);
    oberflaeche_.ZeigeUrteil(urteil);
    // The task on show is new even when its picture failed: it gets an empty field either way.
    struct Leeren {
        Oberflaeche& oberflaeche;
        ~Leeren() { oberflaeche.LeereEndkurs(); }
    } leeren{oberflaeche_};
    NeueZahlen();
}

void Ablauf::FormKeyDown(std::uint16_t& key) {
    EndkursEditKeyDown(key);
}

void Ablauf::EndkursEditKeyDown(std::uint16_t& key) {
    if (key == 13) {
        GoButtonClick();
    }
}

void Ablauf::CheckBox1Click() {
    oberflaeche_.ZeigeTextform(oberflaeche_.TextformAngehakt());
}

void Ablauf::EndkursEditKeyPress(char& key) {
    if (!ZeichenErlaubt(key)) {
        oberflaeche_.Piep();
        key = 0;
    }
}

void Ablauf::ZeigeAktKurs(const std::string& text) {
    aktKursText_ = text;
    oberflaeche_.ZeigeAktKurs(text);
}

void Ablauf::ZeigeVeraenderung(const std::string& text) {
    veraenderungText_ = text;
    oberflaeche_.ZeigeVeraenderung(text);
}

void Ablauf::LadeKursbild(std::int32_t grad, const std::string& richtung) {
    oberflaeche_.LadeKursbild(grad, richtung);
}

std::string Ablauf::LiesEndkurs() {
    return oberflaeche_.LiesEndkurs();
}

} // namespace wendaro::form
