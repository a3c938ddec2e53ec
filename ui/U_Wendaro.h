#pragma once

// The main window: the task on show, the answer field, the two buttons and the check box.

#include "exercise/Uebung.h"
#include "form/Ablauf.h"
#include "ui/Steuerelemente.h"

#include <QWidget>

#include <array>

namespace wendaro {

// The window built from its description (form/Layout.h) with Qt's controls; their events run
// the shared steps (form::Ablauf), and the window offers those steps Qt's verbs per control.
class TForm1 : public QWidget, public form::Oberflaeche {
public:
    // Builds the window hidden with its ten controls, then runs FormCreate, which seeds the
    // generator and poses the first task. An error of FormCreate is shown in the error box and
    // the window is built all the same. The engine outlives the window.
    explicit TForm1(Uebung& uebung, QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls, in creation order, by their kinds.
    TLabel* Label1;
    TLabel* AktKursLabel;
    TLabel* Label2;
    TLabel* AndersKurslabel;
    TLabel* Label3;
    TImage* Kursbild;
    TEdit* EndkursEdit;
    TButton* GoButton;
    TButton* NeuButton;
    TCheckBox* CheckBox1;

    // The window's handlers, which the controls' events run.
    form::Ablauf& Ablauf() { return ablauf_; }

    // A control by its place in form::kSteuerelemente (form::id).
    QWidget* Steuerelement(std::size_t index) const { return steuerelemente_.at(index); }

    // Qt's verbs for the handlers' steps.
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

    // The factor the layout was scaled by for this screen's resolution (1 at the design's).
    double Skalierung() const { return skalierung_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void baueLayout();
    QWidget* baue(const form::Steuerelement& s);
    void binde(std::size_t index, QWidget* w);
    void skaliere(double faktor);

    form::Ablauf ablauf_;
    // The controls, as kSteuerelemente lists them.
    std::array<QWidget*, form::kSteuerelemente.size()> steuerelemente_{};
    double skalierung_ = 1.0;
    QSize groesse_; // the client area's size when not maximised
};

// The one main window of the run, while it exists.
extern TForm1* Form1;

// The window caption: the title followed by a credit line.
QString Fenstertitel();

// The layout's scale factor for a screen of the given logical resolution: the ratio of the
// digit "0"'s height in the window font at that resolution to its height at 96 dpi.
double SkalierungFuer(double punkteProZoll);

} // namespace wendaro
