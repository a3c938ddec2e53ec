#pragma once

// Which of Qt's platform plugins the program runs on. In a Wayland session that also offers an
// X server (XWayland), X11 keeps what Wayland cannot give a window: its place on the screen, the
// short name beside the icon, and the window icon. A platform the user chose stands.
//
// Before Qt loads a plugin, the program looks whether a display of the chosen kind answers: Qt
// aborts where none does, with an English hint about reinstalling; the program says instead, in
// one line, which display it could not reach, and ends with exit status 1.

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace wendaro {

// The plugin list to hand to Qt, or empty where Qt's own choice stands: the user named one
// (QT_QPA_PLATFORM, -platform). With an X server named (DISPLAY) X11 comes first and Wayland is
// the fallback; without one only Wayland is left.
QByteArray BevorzugtePlattform(int argc, const char* const* argv, const QByteArray& qpaPlattform,
                               const QByteArray& display);

// A display as its variable names it: DISPLAY (":0", "rechner:1.0") or WAYLAND_DISPLAY
// ("wayland-0", or an absolute path).
struct Anzeige {
    enum Art { X11, Wayland } art;
    QByteArray name;
};

// Where a display listens: a local socket (a path; "@" first for Linux's abstract namespace) or a
// host and TCP port.
struct Adresse {
    QByteArray pfad;
    QByteArray rechner;
    int port = -1;
    static Adresse Lokal(const QByteArray& pfad) { return {pfad, {}, -1}; }
    static Adresse Tcp(const QByteArray& rechner, int port) { return {{}, rechner, port}; }
    bool operator==(const Adresse&) const = default;
};

// The addresses Qt's connection to the display tries, the way libxcb and libwayland find them;
// none for a name they cannot read. `laufzeitordner` is XDG_RUNTIME_DIR.
std::vector<Adresse> AdressenVon(const Anzeige& anzeige, const QByteArray& laufzeitordner);

// Whether something accepts a connection at one of the addresses.
bool Erreichbar(const std::vector<Adresse>& adressen);

// The line for standard error when no display of the choice answers, naming the displays it
// tried; empty when one answers or the user chose the platform. `antwortet` tells whether a
// display answers.
QString KeineAnzeige(int argc, const char* const* argv, const QByteArray& qpaPlattform,
                     const QByteArray& display, const QByteArray& waylandDisplay,
                     const std::function<bool(const Anzeige&)>& antwortet);

// Applies the choice for this process; call before the application object exists. Returns false,
// after printing the line, when no display of the choice answers.
bool WaehlePlattform(int argc, const char* const* argv);

} // namespace wendaro
