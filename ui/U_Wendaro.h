#pragma once

// The main window: the task on show, the answer field, the two buttons and the check box.

#include "exercise/Uebung.h"
#include "form/Ablauf.h"
#include "ui/Steuerelemente.h"

#include <QWidget>

namespace wendaro {

// The handlers' steps are the shared ones (form::Ablauf); the window binds its controls' events
// to them and offers what only Qt does.
class TForm1 : public QWidget, public form::Oberflaeche {
public:
    // Builds the window hidden with its ten controls, then runs FormCreate, which seeds the
    // generator and poses the first task. An error of FormCreate is shown in the error box and
    // the window is built all the same. The engine outlives the window.
    explicit TForm1(Uebung& uebung, QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls, in creation order.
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

    // The handlers.
    void FormCreate(QObject* Sender);
    void NeueZahlen();
    void NeuButtonClick(QObject* Sender);
    void GoButtonClick(QObject* Sender);
    void FormKeyDown(QObject* Sender, quint16& Key, Qt::KeyboardModifiers Shift);
    void EndkursEditKeyDown(QObject* Sender, quint16& Key, Qt::KeyboardModifiers Shift);
    void CheckBox1Click(QObject* Sender);
    void EndkursEditKeyPress(QObject* Sender, char& Key);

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

    // The factor the layout was scaled by for this screen's resolution (1 at the design's).
    double Skalierung() const { return skalierung_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void baueLayout(int bildschirmTiefe);
    void skaliere(double faktor);
    void verbindeEreignisse();

    form::Ablauf ablauf_;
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
