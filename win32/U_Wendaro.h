#pragma once

// The main window on the Windows API: the task on show, the answer field, the two buttons and
// the check box, as Windows' own controls.

#include "exercise/Uebung.h"
#include "form/Ablauf.h"
#include "form/Layout.h"
#include "win32/Schriften.h"
#include "win32/Zugang.h"

#include <array>
#include <cstddef>
#include <string>

#include <windows.h>

namespace wendaro {

// The handlers' steps are the shared ones (form::Ablauf); the window builds its controls from
// the layout, binds their events to those steps and offers them Windows' verbs per control.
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

    // A control by its place in form::kSteuerelemente (form::id).
    HWND Steuerelement(std::size_t index) const { return steuerelemente_.at(index); }

    // The factor the layout was scaled by for this screen's resolution (1 at 96 dpi).
    double Skalierung() const { return schriften_.Skalierung(); }

    // Windows' verbs for the handlers' steps.
    void SetzeText(std::size_t steuerelement, const std::string& text) override;
    void LeereText(std::size_t steuerelement) noexcept override;
    std::string LiesText(std::size_t steuerelement) override;
    void Zeige(std::size_t steuerelement, bool sichtbar) override;
    bool Angehakt(std::size_t steuerelement) override;
    void Neuzeichnen(std::size_t steuerelement) override;
    form::Kasten ZeigeKasten(const std::string& text) override;
    void Piep() override;
    void SetzeZugang(std::size_t steuerelement, const form::Zugangstexte& texte) override;
    void KuendigeAn(std::size_t steuerelement, const std::string& aufgabe) override;

private:
    static LRESULT CALLBACK FensterProzedur(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT fenster(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void baueLayout();

    HINSTANCE instanz_;
    form::Ablauf ablauf_;
    HWND handle_ = nullptr;
    Schriften schriften_;
    std::array<HWND, form::kSteuerelemente.size()> steuerelemente_{};
    // The control that held the focus when the window was last deactivated (a box opened).
    HWND fokus_ = nullptr;
    Zugang zugang_;
};

} // namespace wendaro
