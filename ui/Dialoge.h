#pragma once

// The one seam through which the program speaks to the user: the beep, the verdict box and the
// error box. Tests replace the desktop's to count beeps and answer boxes.

#include <QString>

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

} // namespace wendaro
