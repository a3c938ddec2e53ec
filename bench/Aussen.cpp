// The program and its floor measured from outside, in a real X server: this is a client of the
// same server that starts each of them as a process of its own and watches the server's events.
//
//   wendaro_aussen --program=PATH --floor=PATH [--pairs=N] [--rounds=N] [--runner=PATH]
//
// DISPLAY names the server (script/bench starts Xvfb with openbox). Run it from the project root:
// both programs read img/ below the working directory. With --runner each is started through it
// (the Windows program and its floor through wine, script/bench-windows), as `RUNNER PROGRAM`.
//
// For each process:
//   - exec to window mapped: from just before posix_spawn to the MapNotify of its window;
//   - exec to first pixels: to the first XDamage report of drawing into that window;
//   - Return to verdict box drawn: a digit is typed, then from the Return key (XTest) to the
//     first drawing into another window of the same process; the box is closed again with
//     Return and the new task's picture awaited;
//   - click to new picture drawn: the mouse button is pressed on "Neue Aufgabe", the pressed
//     button drawn, then from the release to the first drawing that touches the picture area;
//   - peak memory: VmHWM of the process after all of that.
// The program and the floor alternate, the order turning each pair; every figure is reported as
// the ratio per pair, min / median / max.

#include "bench/Bericht.h"
#include "bench/Uhr.h"

#include "form/Layout.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace wendaro::bench;

namespace {

namespace form = wendaro::form;

// The program's layout, which the floors share: the window's client area, the picture area,
// "Neue Aufgabe" (clicked in its centre) and the answer field.
constexpr int kBreite = form::kClientBreite, kHoehe = form::kClientHoehe;
constexpr form::Rechteck kBild = form::Element(form::id::Kursbild).ort;
constexpr form::Rechteck kNeu = form::Element(form::id::NeuButton).ort;
constexpr form::Rechteck kFeld = form::Element(form::id::EndkursEdit).ort;

double ms(std::int64_t ns) {
    return double(ns) / 1e6;
}

int xFehler(Display*, XErrorEvent*) {
    return 0; // windows of a process come and go; a request on one that is gone is no error here
}

struct Messung {
    std::string fehler;
    double karteMs = 0;
    double pixelMs = 0;
    std::vector<double> boxMs;
    std::vector<double> bildMs;
    double spitzeMib = 0;
};

class Beobachter {
public:
    Beobachter() {
        dpy_ = XOpenDisplay(nullptr);
        if (!dpy_) {
            return;
        }
        XSetErrorHandler(xFehler);
        wurzel_ = DefaultRootWindow(dpy_);
        int fehlerBasis = 0;
        if (!XDamageQueryExtension(dpy_, &damageBasis_, &fehlerBasis)) {
            XCloseDisplay(dpy_);
            dpy_ = nullptr;
            return;
        }
        int a, b, c, d;
        if (!XTestQueryExtension(dpy_, &a, &b, &c, &d)) {
            XCloseDisplay(dpy_);
            dpy_ = nullptr;
            return;
        }
        pidAtom_ = XInternAtom(dpy_, "_NET_WM_PID", False);
        aktivAtom_ = XInternAtom(dpy_, "_NET_ACTIVE_WINDOW", False);
        XSelectInput(dpy_, wurzel_, SubstructureNotifyMask);
        XSync(dpy_, False);
    }
    ~Beobachter() {
        if (dpy_) {
            XCloseDisplay(dpy_);
        }
    }
    bool Bereit() const { return dpy_ != nullptr; }

    Messung Miss(const std::string& programm, int runden, const std::string& starter = {}) {
        Messung m;
        fenster_.clear();
        haupt_ = 0;
        pid_ = 0;
        leeren();
        XTestFakeMotionEvent(dpy_, -1, 0, 0, 0);
        XSync(dpy_, False);

        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        if (!starter.empty()) {
            argv.push_back(const_cast<char*>(starter.c_str()));
        }
        argv.push_back(const_cast<char*>(programm.c_str()));
        argv.push_back(nullptr);
        const std::int64_t start = MonotonNs();
        const int rc = posix_spawn(&pid_, argv[0], &aktionen, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&aktionen);
        if (rc != 0) {
            m.fehler = "cannot start " + programm + ": " + std::strerror(rc);
            return m;
        }
        m.fehler = ablauf(m, start, runden);
        m.spitzeMib = spitzeMib();
        kill(pid_, SIGTERM);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = 0;
        leeren();
        return m;
    }

private:
    struct Fenster {
        Damage damage = 0;
        std::optional<bool> unseres; // the process's own window (by _NET_WM_PID), once known
        bool sichtbar = false;
    };

    // What one wait is looking for; each event is offered to it with its time of arrival.
    using Ziel = std::function<bool(const XEvent&, std::int64_t)>;

    std::string ablauf(Messung& m, std::int64_t start, int runden) {
        // Mapped, then drawn.
        std::int64_t karte = 0, pixel = 0;
        if (!warte(20000, [&](const XEvent& e, std::int64_t t) {
                if (e.type == MapNotify && !haupt_ && unseres(e.xmap.window) &&
                    hatGroesse(e.xmap.window)) {
                    haupt_ = e.xmap.window;
                    karte = t;
                }
                if (istDamage(e) && haupt_ && damage(e).drawable == haupt_) {
                    pixel = t;
                    return true;
                }
                return false;
            })) {
            return "no window drawn within 20 s";
        }
        m.karteMs = ms(karte - start);
        m.pixelMs = ms(pixel - start);
        ruhe();
        aktiviere();

        const KeyCode eins = XKeysymToKeycode(dpy_, XK_1);
        const KeyCode enter = XKeysymToKeycode(dpy_, XK_Return);
        for (int r = 0; r < runden; ++r) {
            taste(eins);
            if (!warte(5000, aufHaupt())) {
                return "the typed digit was not drawn";
            }
            ruhe();
            const std::int64_t t0 = MonotonNs();
            XTestFakeKeyEvent(dpy_, enter, True, 0);
            XFlush(dpy_);
            if (!warte(5000, [&](const XEvent& e, std::int64_t t) {
                    if (istDamage(e) && damage(e).drawable != haupt_ &&
                        unseres(damage(e).drawable)) {
                        m.boxMs.push_back(ms(t - t0));
                        return true;
                    }
                    return false;
                })) {
                return "no verdict box drawn";
            }
            XTestFakeKeyEvent(dpy_, enter, False, 0);
            ruhe();
            // Closed with Return, the next task's picture follows.
            taste(enter);
            if (!warte(5000, aufBild())) {
                return "no new picture after the verdict box";
            }
            ruhe();
        }

        int x = 0, y = 0;
        Window kind = 0;
        XTranslateCoordinates(dpy_, haupt_, wurzel_, kNeu.links + kNeu.breite / 2,
                              kNeu.oben + kNeu.hoehe / 2, &x, &y, &kind);
        XTestFakeMotionEvent(dpy_, -1, x, y, 0);
        XFlush(dpy_);
        ruhe();
        for (int r = 0; r < runden; ++r) {
            XTestFakeButtonEvent(dpy_, 1, True, 0);
            XFlush(dpy_);
            if (!warte(5000, aufHaupt())) {
                return "the pressed button was not drawn";
            }
            ruhe();
            const std::int64_t t0 = MonotonNs();
            XTestFakeButtonEvent(dpy_, 1, False, 0);
            XFlush(dpy_);
            std::int64_t t1 = 0;
            if (!warte(5000, [&](const XEvent& e, std::int64_t t) {
                    if (aufBild()(e, t)) {
                        t1 = t;
                        return true;
                    }
                    return false;
                })) {
                return "no new picture after the click";
            }
            m.bildMs.push_back(ms(t1 - t0));
            ruhe();
        }
        return {};
    }

    Ziel aufHaupt() {
        return [this](const XEvent& e, std::int64_t) {
            return istDamage(e) && damage(e).drawable == haupt_;
        };
    }

    Ziel aufBild() {
        return [this](const XEvent& e, std::int64_t) {
            if (!istDamage(e) || damage(e).drawable != haupt_) {
                return false;
            }
            const XRectangle& a = damage(e).area;
            return a.x < kBild.links + kBild.breite && a.x + a.width > kBild.links &&
                   a.y < kBild.oben + kBild.hoehe && a.y + a.height > kBild.oben;
        };
    }

    bool istDamage(const XEvent& e) const { return e.type == damageBasis_ + XDamageNotify; }
    static const XDamageNotifyEvent& damage(const XEvent& e) {
        return reinterpret_cast<const XDamageNotifyEvent&>(e);
    }

    bool hatGroesse(Window w) {
        XWindowAttributes a{};
        return XGetWindowAttributes(dpy_, w, &a) && a.width == kBreite && a.height == kHoehe;
    }

    // Whether a window belongs to the measured process.
    bool unseres(Window w) {
        auto it = fenster_.find(w);
        if (it == fenster_.end()) {
            return false;
        }
        if (!it->second.unseres) {
            Atom typ = None;
            int format = 0;
            unsigned long anzahl = 0, rest = 0;
            unsigned char* daten = nullptr;
            bool ja = false;
            if (XGetWindowProperty(dpy_, w, pidAtom_, 0, 1, False, XA_CARDINAL, &typ, &format,
                                   &anzahl, &rest, &daten) == Success &&
                daten) {
                ja = format == 32 && anzahl == 1 &&
                     long(*reinterpret_cast<unsigned long*>(daten)) == long(pid_);
                XFree(daten);
            }
            if (!ja) {
                return false; // the property may come later; ask again then
            }
            it->second.unseres = true;
        }
        return *it->second.unseres;
    }

    // New top-level windows get a damage report and their own map and unmap events.
    void verbuche(const XEvent& e) {
        if (e.type == CreateNotify && e.xcreatewindow.parent == wurzel_) {
            const Window w = e.xcreatewindow.window;
            Fenster f;
            f.damage = XDamageCreate(dpy_, w, XDamageReportRawRectangles);
            XSelectInput(dpy_, w, StructureNotifyMask);
            fenster_[w] = f;
        } else if (e.type == DestroyNotify) {
            fenster_.erase(e.xdestroywindow.window);
        }
    }

    // Waits for an event the goal accepts; false on timeout.
    bool warte(int fristMs, const Ziel& ziel) {
        const std::int64_t ende = MonotonNs() + std::int64_t(fristMs) * 1'000'000;
        for (;;) {
            while (XPending(dpy_)) {
                XEvent e;
                XNextEvent(dpy_, &e);
                const std::int64_t t = MonotonNs();
                verbuche(e);
                if (ziel(e, t)) {
                    return true;
                }
            }
            const std::int64_t rest = ende - MonotonNs();
            if (rest <= 0) {
                return false;
            }
            pollfd p{ConnectionNumber(dpy_), POLLIN, 0};
            poll(&p, 1, int(std::max<std::int64_t>(1, rest / 1'000'000)));
        }
    }

    // Until the process has drawn nothing for a while: what the last step set off is done. The
    // blinking cursor of the answer field does not count.
    void ruhe() {
        for (int i = 0; i < 100; ++i) {
            if (!warte(120, [this](const XEvent& e, std::int64_t) {
                    return istDamage(e) && unseres(damage(e).drawable) && !imFeld(e);
                })) {
                return;
            }
        }
    }

    bool imFeld(const XEvent& e) const {
        const XRectangle& a = damage(e).area;
        return damage(e).drawable == haupt_ && a.x >= kFeld.links && a.y >= kFeld.oben &&
               a.x + a.width <= kFeld.links + kFeld.breite &&
               a.y + a.height <= kFeld.oben + kFeld.hoehe;
    }

    void leeren() {
        warte(50, [](const XEvent&, std::int64_t) { return false; });
    }

    void taste(KeyCode code) {
        XTestFakeKeyEvent(dpy_, code, True, 0);
        XTestFakeKeyEvent(dpy_, code, False, 0);
        XFlush(dpy_);
    }

    // The window manager normally gives a new window the focus; if not, ask it to.
    void aktiviere() {
        Window fokus = 0;
        int zustand = 0;
        XGetInputFocus(dpy_, &fokus, &zustand);
        if (fokus == haupt_) {
            return;
        }
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = haupt_;
        e.xclient.message_type = aktivAtom_;
        e.xclient.format = 32;
        e.xclient.data.l[0] = 2; // from a pager: no focus stealing rules
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(dpy_, wurzel_, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        XFlush(dpy_);
        ruhe();
    }

    double spitzeMib() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string zeile;
        while (std::getline(status, zeile)) {
            if (zeile.rfind("VmHWM:", 0) == 0) {
                return std::stod(zeile.substr(6)) / 1024.0;
            }
        }
        return 0;
    }

    Display* dpy_ = nullptr;
    Window wurzel_ = 0;
    int damageBasis_ = 0;
    Atom pidAtom_ = None;
    Atom aktivAtom_ = None;
    std::map<Window, Fenster> fenster_;
    Window haupt_ = 0;
    pid_t pid_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    const Optionen optionen(argc, argv, {"program", "floor", "pairs", "rounds", "runner"});
    const std::string programm = optionen.Text("program", "");
    const std::string boden = optionen.Text("floor", "");
    const int paare = optionen.Zahl("pairs", 20);
    const int runden = optionen.Zahl("rounds", 5);
    const std::string starter = optionen.Text("runner", "");
    if (argc > 1 || programm.empty() || boden.empty() || paare < 1 || runden < 1) {
        std::fprintf(stderr,
                     "usage: %s --program=PATH --floor=PATH [--pairs=N] [--rounds=N] "
                     "[--runner=PATH]\n",
                     argv[0]);
        return 2;
    }
    Beobachter x;
    if (!x.Bereit()) {
        std::fprintf(stderr, "no X display with the DAMAGE and XTEST extensions\n");
        return 1;
    }

    struct Figur {
        std::string name;
        std::function<double(const Messung&)> wert;
        std::string einheit;
        double ziel; // ratio; 0: none
        bool differenz = false;
    };
    const std::vector<Figur> figuren = {
        {"Start-up: exec to window mapped", [](const Messung& m) { return m.karteMs; }, "ms", 0},
        {"**Start-up: exec to first pixels drawn**", [](const Messung& m) { return m.pixelMs; },
         "ms", 1.05},
        {"**Return to verdict box drawn** (median of " + std::to_string(runden) + ")",
         [](const Messung& m) { return Median(m.boxMs); }, "ms", 1.05},
        {"**Click on \"Neue Aufgabe\" to new picture drawn** (median of " + std::to_string(runden) +
             ")",
         [](const Messung& m) { return Median(m.bildMs); }, "ms", 1.05},
        {"**Peak resident memory (VmHWM) at the end**",
         [](const Messung& m) { return m.spitzeMib; }, "MiB", 2.0, true},
    };

    // Both once before the pairs: the files they need are then in the page cache for both.
    for (const std::string& p : {programm, boden}) {
        const Messung m = x.Miss(p, 1, starter);
        if (!m.fehler.empty()) {
            std::fprintf(stderr, "%s: %s\n", p.c_str(), m.fehler.c_str());
            return 1;
        }
    }
    std::vector<std::pair<Messung, Messung>> ergebnisse;
    for (int i = 0; i < paare; ++i) {
        Messung unser, unten;
        if (i % 2 == 0) {
            unser = x.Miss(programm, runden, starter);
            unten = x.Miss(boden, runden, starter);
        } else {
            unten = x.Miss(boden, runden, starter);
            unser = x.Miss(programm, runden, starter);
        }
        for (const Messung* m : {&unser, &unten}) {
            if (!m->fehler.empty()) {
                std::fprintf(stderr, "%s: %s\n", m == &unser ? programm.c_str() : boden.c_str(),
                             m->fehler.c_str());
                return 1;
            }
        }
        std::fprintf(stderr,
                     "pair %d: first pixels %.1f / %.1f ms, box %.2f / %.2f ms, picture "
                     "%.2f / %.2f ms, %.1f / %.1f MiB\n",
                     i + 1, unser.pixelMs, unten.pixelMs, Median(unser.boxMs), Median(unten.boxMs),
                     Median(unser.bildMs), Median(unten.bildMs), unser.spitzeMib, unten.spitzeMib);
        ergebnisse.emplace_back(unser, unten);
    }

    std::vector<Zeile> zeilen;
    for (const Figur& f : figuren) {
        std::vector<double> unsere, boeden, vergleich;
        for (const auto& [u, b] : ergebnisse) {
            unsere.push_back(f.wert(u));
            boeden.push_back(f.wert(b));
            vergleich.push_back(f.differenz ? f.wert(u) - f.wert(b) : f.wert(u) / f.wert(b));
        }
        const int stellen = f.einheit == "ms" && Median(boeden) < 10 ? 2 : 1;
        Zeile z{f.name,
                Zahl(Median(unsere), stellen) + " " + f.einheit,
                Zahl(Median(boeden), stellen) + " " + f.einheit,
                Spanne(vergleich, f.differenz ? 1 : 2, f.differenz),
                "(info)",
                std::nullopt};
        if (f.ziel > 0) {
            z.ziel =
                f.differenz ? "\u2264 +" + Zahl(f.ziel, 0) + " MiB" : "\u2264 " + Zahl(f.ziel, 2);
            z.erfuellt = Median(vergleich) <= f.ziel;
        }
        zeilen.push_back(z);
    }
    DruckeTabelle(std::cout, "ratio or difference per pair: min / median / max", zeilen);
    return 0;
}
