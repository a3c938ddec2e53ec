#pragma once

// The few services the window needs of the desktop: the beep, the verdict box, the error box,
// and one boundary at which errors of our handlers and paints are caught and shown. Tests
// replace the desktop part to count beeps and answer boxes.

#include <QString>

#include <exception>
#include <utility>

namespace wendaro {

class Dialoge {
public:
    virtual ~Dialoge() = default;
    // The system's default beep.
    virtual void Piep() = 0;
    // The verdict: title "Wendaro", no icon, one OK button; returns when it is closed.
    virtual void Urteil(const QString& text) = 0;
    // An error: title "Wendaro", the stop icon, one OK button; returns when it is closed.
    virtual void Fehlerbox(const QString& text) = 0;
};

// The desktop's boxes and beep, built on QMessageBox and QApplication::beep.
class Desktop : public Dialoge {
public:
    void Piep() override;
    void Urteil(const QString& text) override;
    void Fehlerbox(const QString& text) override;
};

Dialoge& AktuelleDialoge();
// Installs other dialogs (tests); nullptr restores the desktop's. Returns the previous ones.
Dialoge* SetzeDialoge(Dialoge* dialoge);

void MessageBeep();

// The message of the error in hand, for the error box (Windows-1252 messages converted).
QString FehlerMeldung(std::exception_ptr fehler);

// Shows the error box for a message, with the closing "." rule applied.
void ZeigeFehler(const QString& meldung);

// The same, but from the event loop: for errors that arise while painting, where a box
// opened on the spot would make Qt repaint recursively.
void ZeigeFehlerSpaeter(const QString& meldung);

// Runs a handler of ours; whatever it throws is caught here, before it can reach Qt's frames,
// and shown in the error box.
template <class F> void Sicher(F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
    } catch (...) {
        ZeigeFehler(FehlerMeldung(std::current_exception()));
    }
}

// As Sicher, for paint code.
template <class F> void SicherImZeichnen(F&& zeichnen) noexcept {
    try {
        std::forward<F>(zeichnen)();
    } catch (...) {
        ZeigeFehlerSpaeter(FehlerMeldung(std::current_exception()));
    }
}

} // namespace wendaro
