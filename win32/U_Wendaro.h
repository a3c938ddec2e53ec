#pragma once

// The main window on the Windows API: the task on show, the answer field, the two buttons and
// the check box, as Windows' own controls.

#include "exercise/Uebung.h"
#include "form/Ablauf.h"
#include "pictures/Bildhalter.h"
#include "win32/Zugang.h"

#include <cstdint>
#include <string>

#include <windows.h>

namespace wendaro {

// The modifier keys held with a key, as the key handlers get them.
enum Umschaltung : unsigned { kUmschalt = 1, kStrg = 2, kAlt = 4 };

// The handlers' steps are the shared ones (form::Ablauf); the window binds its controls' events
// to them and offers what only Windows does.
class TForm1 : public form::Oberflaeche {
public:
    // Builds the window hidden with its ten controls from the layout, scaled for the screen,
    // then runs FormCreate, which seeds the generator and poses the first task. An error of
    // FormCreate is shown in the error box, before the window shows, and the window is built
    // all the same. The engine outlives the window.
    TForm1(Uebung& uebung, HINSTANCE instanz);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return handle_; }
    // Shows the window in the show state the program was started with; activated, it gives the
    // focus to the first control in tab order, the answer field.
    void Zeige(int anzeigeart);
    // Once the window has drawn itself: connects the accessibility services (Zugang).
    void NachDemErstenZeichnen();

    // The controls, in creation order.
    HWND Label1 = nullptr;
    HWND AktKursLabel = nullptr;
    HWND Label2 = nullptr;
    HWND AndersKurslabel = nullptr;
    HWND Label3 = nullptr;
    HWND Kursbild = nullptr;
    HWND EndkursEdit = nullptr;
    HWND GoButton = nullptr;
    HWND NeuButton = nullptr;
    HWND CheckBox1 = nullptr;

    // The handlers; Sender is the control (or the window) that raised the event.
    void FormCreate(HWND Sender);
    void NeueZahlen();
    void NeuButtonClick(HWND Sender);
    void GoButtonClick(HWND Sender);
    void FormKeyDown(HWND Sender, WORD& Key, unsigned Shift);
    void EndkursEditKeyDown(HWND Sender, WORD& Key, unsigned Shift);
    void CheckBox1Click(HWND Sender);
    void EndkursEditKeyPress(HWND Sender, char& Key);

    // What the engine sees of the window.
    void ZeigeAktKurs(const std::string& text) override;
    void ZeigeVeraenderung(const std::string& text) override;
    void LadeKursbild(std::int32_t grad, const std::string& richtung) override;
    std::string LiesEndkurs() override;

    // What the handlers' steps need of the window.
    void ZeigeUrteil(const std::string& text) override;
    void LeereEndkurs() noexcept override;
    void Piep() override;
    bool TextformAngehakt() override;
    void ZeigeTextform(bool sichtbar) override;
    void BeschreibeAufgabe(const std::string& beschreibung) override;

    // The factor the layout was scaled by for this screen's resolution (1 at 96 dpi).
    double Skalierung() const { return skalierung_; }

private:
    static LRESULT CALLBACK FensterProzedur(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK BildProzedur(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK FeldProzedur(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK KnopfProzedur(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT fenster(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT feld(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT knopf(HWND knopf, UINT msg, WPARAM wParam, LPARAM lParam);
    void zeichneKursbild(HDC dc, const RECT& flaeche);

    void baueLayout();
    // A label takes the size of its text on one line; its left edge stays.
    void passeAn(HWND label);
    void setzeText(HWND label, const std::string& text);

    HINSTANCE instanz_;
    form::Ablauf ablauf_;
    HWND handle_ = nullptr;
    double skalierung_ = 1.0;
    int clientBreite_ = 0;
    int clientHoehe_ = 0;
    HFONT fensterschrift_ = nullptr;
    HFONT grosseSchrift_ = nullptr;
    HFONT grosseSchriftFett_ = nullptr;
    Bildhalter bildhalter_;
    // The control that held the focus when the window was last deactivated (a box opened).
    HWND fokus_ = nullptr;
    // The controls' own window procedures, which ours hand their messages on to.
    WNDPROC feldProzedur_ = nullptr;
    WNDPROC knopfProzedur_ = nullptr;
    Zugang zugang_;
};

// The one main window of the run, while it exists.
extern TForm1* Form1;

} // namespace wendaro
