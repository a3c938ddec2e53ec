#include "ui/Plattformwahl.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace wendaro {

namespace {

// Qt reads "-platform NAME" and "--platform NAME" from the command line.
bool plattformImAufruf(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

// A connection attempt on a fresh socket, given up after a few seconds for a host that does not
// answer at all.
bool verbinde(int familie, int art, const sockaddr* adresse, socklen_t laenge) {
    const int s = ::socket(familie, art | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0) {
        return false;
    }
    bool verbunden = ::connect(s, adresse, laenge) == 0;
    if (!verbunden && errno == EINPROGRESS) {
        pollfd warte{s, POLLOUT, 0};
        int fehler = 0;
        socklen_t groesse = sizeof fehler;
        verbunden = ::poll(&warte, 1, 3000) == 1 &&
                    ::getsockopt(s, SOL_SOCKET, SO_ERROR, &fehler, &groesse) == 0 && fehler == 0;
    }
    ::close(s);
    return verbunden;
}

bool lokalErreichbar(const QByteArray& pfad) {
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (pfad.isEmpty() || std::size_t(pfad.size()) >= sizeof adresse.sun_path) {
        return false;
    }
    std::memcpy(adresse.sun_path, pfad.constData(), pfad.size());
    if (pfad.startsWith('@')) {
        adresse.sun_path[0] = '\0'; // the abstract namespace: the name is not a file
    }
    const auto laenge =
        socklen_t(offsetof(sockaddr_un, sun_path) + pfad.size() + (pfad.startsWith('@') ? 0 : 1));
    return verbinde(AF_UNIX, SOCK_STREAM, reinterpret_cast<const sockaddr*>(&adresse), laenge);
}

bool tcpErreichbar(const QByteArray& rechner, int port) {
    addrinfo wunsch{};
    wunsch.ai_family = AF_UNSPEC;
    wunsch.ai_socktype = SOCK_STREAM;
    addrinfo* liste = nullptr;
    if (::getaddrinfo(rechner.constData(), QByteArray::number(port).constData(), &wunsch, &liste) !=
        0) {
        return false;
    }
    bool erreicht = false;
    for (const addrinfo* a = liste; a && !erreicht; a = a->ai_next) {
        erreicht = verbinde(a->ai_family, a->ai_socktype, a->ai_addr, a->ai_addrlen);
    }
    ::freeaddrinfo(liste);
    return erreicht;
}

QString benannt(const Anzeige& anzeige) {
    return QStringLiteral("\u201e%1\u201c (%2)")
        .arg(QString::fromLocal8Bit(anzeige.name),
             anzeige.art == Anzeige::X11 ? QStringLiteral("X11") : QStringLiteral("Wayland"));
}

// The displays the plugin list will try, in order. Without WAYLAND_DISPLAY, Wayland's default
// display "wayland-0" stands in.
std::vector<Anzeige> anzeigenFuer(const QByteArray& plattformen, const QByteArray& display,
                                  const QByteArray& waylandDisplay) {
    std::vector<Anzeige> anzeigen;
    for (const QByteArray& plattform : plattformen.split(';')) {
        if (plattform.trimmed() == "xcb") {
            anzeigen.push_back({Anzeige::X11, display});
        } else if (plattform.trimmed() == "wayland") {
            anzeigen.push_back(
                {Anzeige::Wayland, waylandDisplay.isEmpty() ? "wayland-0" : waylandDisplay});
        } else {
            return {}; // a plugin whose display we do not know: Qt alone judges it
        }
    }
    return anzeigen;
}

QString ohneAnzeige(const std::vector<Anzeige>& anzeigen, const QByteArray& waylandDisplay,
                    const std::function<bool(const Anzeige&)>& antwortet) {
    QStringList genannt;
    bool mitX11 = false;
    for (const Anzeige& anzeige : anzeigen) {
        if (antwortet(anzeige)) {
            return {};
        }
        mitX11 = mitX11 || anzeige.art == Anzeige::X11;
        // Wayland's default display is named only where nothing else is.
        if (anzeige.art == Anzeige::X11 || !waylandDisplay.isEmpty() || anzeigen.size() == 1) {
            genannt << benannt(anzeige);
        }
    }
    if (genannt.isEmpty()) {
        return {};
    }
    return QStringLiteral("Wendaro: Keine Verbindung zur Anzeige %1 m\u00f6glich%2.")
        .arg(genannt.join(QStringLiteral(" oder ")),
             mitX11 ? QString() : QStringLiteral(", und DISPLAY ist nicht gesetzt"));
}

} // namespace

QByteArray BevorzugtePlattform(int argc, const char* const* argv, const QByteArray& qpaPlattform,
                               const QByteArray& display) {
    if (!qpaPlattform.isEmpty() || plattformImAufruf(argc, argv)) {
        return {};
    }
    // Wayland stays the fallback for an X server that does not answer.
    return display.isEmpty() ? QByteArrayLiteral("wayland") : QByteArrayLiteral("xcb;wayland");
}

std::vector<Adresse> AdressenVon(const Anzeige& anzeige, const QByteArray& laufzeitordner) {
    const QByteArray& name = anzeige.name;
    if (anzeige.art == Anzeige::Wayland) {
        if (name.startsWith('/')) {
            return {Adresse::Lokal(name)};
        }
        if (name.isEmpty() || laufzeitordner.isEmpty()) {
            return {};
        }
        return {Adresse::Lokal(laufzeitordner + '/' + name)};
    }
    // [protocol/][host]:number[.screen]
    const qsizetype doppelpunkt = name.lastIndexOf(':');
    if (doppelpunkt < 0) {
        return {};
    }
    QByteArray rechner = name.left(doppelpunkt);
    QByteArray nummer = name.mid(doppelpunkt + 1);
    if (const qsizetype punkt = nummer.indexOf('.'); punkt >= 0) {
        nummer.truncate(punkt);
    }
    bool zahl = false;
    const int n = nummer.toInt(&zahl);
    if (!zahl || n < 0 || nummer.startsWith('+') || nummer.startsWith('-')) {
        return {};
    }
    QByteArray protokoll;
    if (const qsizetype schraeg = rechner.indexOf('/'); schraeg > 0) {
        protokoll = rechner.left(schraeg);
        rechner = rechner.mid(schraeg + 1);
    }
    if (rechner.startsWith('/')) {
        return {Adresse::Lokal(rechner)}; // the socket's own path before the number
    }
    if (rechner.isEmpty() || rechner == "unix" || protokoll == "unix") {
        const QByteArray pfad = "/tmp/.X11-unix/X" + QByteArray::number(n);
        return {Adresse::Lokal('@' + pfad), Adresse::Lokal(pfad)};
    }
    return {Adresse::Tcp(rechner, 6000 + n)};
}

bool Erreichbar(const std::vector<Adresse>& adressen) {
    for (const Adresse& a : adressen) {
        if (a.pfad.isEmpty() ? tcpErreichbar(a.rechner, a.port) : lokalErreichbar(a.pfad)) {
            return true;
        }
    }
    return false;
}

QString KeineAnzeige(int argc, const char* const* argv, const QByteArray& qpaPlattform,
                     const QByteArray& display, const QByteArray& waylandDisplay,
                     const std::function<bool(const Anzeige&)>& antwortet) {
    const QByteArray plattform = BevorzugtePlattform(argc, argv, qpaPlattform, display);
    if (plattform.isEmpty()) {
        return {}; // the user's choice goes to Qt as it is
    }
    return ohneAnzeige(anzeigenFuer(plattform, display, waylandDisplay), waylandDisplay, antwortet);
}

bool WaehlePlattform(int argc, const char* const* argv) {
    const QByteArray qpaPlattform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray laufzeitordner = qgetenv("XDG_RUNTIME_DIR");
    const QString zeile = KeineAnzeige(
        argc, argv, qpaPlattform, display, qgetenv("WAYLAND_DISPLAY"),
        [&](const Anzeige& anzeige) { return Erreichbar(AdressenVon(anzeige, laufzeitordner)); });
    if (const QByteArray plattform = BevorzugtePlattform(argc, argv, qpaPlattform, display);
        !plattform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", plattform);
    }
    if (zeile.isEmpty()) {
        return true;
    }
    std::fprintf(stderr, "%s\n", zeile.toUtf8().constData());
    return false;
}

} // namespace wendaro
