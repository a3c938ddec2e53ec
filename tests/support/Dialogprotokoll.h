#pragma once

// Stands in for the boxes and the beep: counts beeps and records both boxes instead of opening
// them, and installs itself for its lifetime.

#include "ui/Dialoge.h"

#include <QStringList>

#include <functional>

namespace wendaro::pruefung {

struct Dialogprotokoll : Dialoge {
    int beeps = 0;
    QStringList urteile;
    QStringList fehler;
    std::function<void()> beimUrteil; // runs while the "box" is open
    std::function<void()> beimFehler;
    bool fensterSichtbarBeimFehler = false;

    void Piep() override { ++beeps; }
    void Urteil(const QString& text) override;
    void Fehlerbox(const QString& text) override;

    // Forgets what was recorded and the callbacks.
    void Leere();
    // Nothing at all was shown or sounded.
    bool Still() const { return beeps == 0 && urteile.isEmpty() && fehler.isEmpty(); }
};

// Installs the protocol as the program's boxes while it lives.
class DialogeErsetzt {
public:
    explicit DialogeErsetzt(Dialoge& dialoge) : vorher_(SetzeDialoge(&dialoge)) {}
    ~DialogeErsetzt() { SetzeDialoge(vorher_); }
    DialogeErsetzt(const DialogeErsetzt&) = delete;
    DialogeErsetzt& operator=(const DialogeErsetzt&) = delete;

private:
    Dialoge* vorher_;
};

} // namespace wendaro::pruefung
