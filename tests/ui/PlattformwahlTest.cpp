// Which Qt platform the program asks for, by session and by what the user chose; whether a
// display of that choice answers, and what the program says when none does.

#include "ui/Plattformwahl.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstddef>
#include <cstring>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace wendaro;

Q_DECLARE_METATYPE(std::vector<Adresse>)

namespace {

std::vector<QByteArray> argumente(const QStringList& aufruf) {
    std::vector<QByteArray> texte{QByteArrayLiteral("wendaro")};
    for (const QString& a : aufruf) {
        texte.push_back(a.toLocal8Bit());
    }
    return texte;
}

std::vector<const char*> zeiger(const std::vector<QByteArray>& texte) {
    std::vector<const char*> argv;
    for (const QByteArray& t : texte) {
        argv.push_back(t.constData());
    }
    argv.push_back(nullptr);
    return argv;
}

// A listening local socket at a path ("@" first: abstract), or on a TCP port of 127.0.0.1 (0:
// any free one, which `port` then gives).
struct Lauscher {
    int s = -1;
    int port = 0;
    explicit Lauscher(const QByteArray& pfad) {
        s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, pfad.constData(), pfad.size());
        if (pfad.startsWith('@')) {
            a.sun_path[0] = '\0';
        }
        const auto laenge = socklen_t(offsetof(sockaddr_un, sun_path) + pfad.size());
        if (::bind(s, reinterpret_cast<sockaddr*>(&a), laenge) != 0 || ::listen(s, 1) != 0) {
            qFatal("cannot listen on %s", pfad.constData());
        }
    }
    Lauscher() {
        s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t laenge = sizeof a;
        if (::bind(s, reinterpret_cast<sockaddr*>(&a), laenge) != 0 || ::listen(s, 1) != 0 ||
            ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &laenge) != 0) {
            qFatal("cannot listen on TCP");
        }
        port = ntohs(a.sin_port);
    }
    ~Lauscher() { ::close(s); }
};

} // namespace

class PlattformwahlTest : public QObject {
    Q_OBJECT

private slots:
    void wahl_data() {
        QTest::addColumn<QStringList>("aufruf"); // the arguments after the program's name
        QTest::addColumn<QByteArray>("qpaPlattform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("erwartet");
        const QByteArray x = ":1";
        QTest::newRow("X server offered")
            << QStringList{} << QByteArray() << x << QByteArray("xcb;wayland");
        QTest::newRow("no X server")
            << QStringList{} << QByteArray() << QByteArray() << QByteArray("wayland");
        QTest::newRow("user chose wayland")
            << QStringList{} << QByteArray("wayland") << x << QByteArray();
        QTest::newRow("user chose a list")
            << QStringList{} << QByteArray("wayland;xcb") << x << QByteArray();
        QTest::newRow("-platform")
            << QStringList{"-platform", "wayland"} << QByteArray() << x << QByteArray();
        QTest::newRow("--platform")
            << QStringList{"--platform", "wayland"} << QByteArray() << x << QByteArray();
        QTest::newRow("other arguments") << QStringList{"-style", "platform", "-platformtheme"}
                                         << QByteArray() << x << QByteArray("xcb;wayland");
    }

    void wahl() {
        QFETCH(QStringList, aufruf);
        QFETCH(QByteArray, qpaPlattform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, erwartet);
        const auto texte = argumente(aufruf);
        const auto argv = zeiger(texte);
        QCOMPARE(BevorzugtePlattform(int(texte.size()), argv.data(), qpaPlattform, display),
                 erwartet);
    }

    // What the program says before Qt loads a plugin, by what is set and what answers.
    void keineAnzeige_data() {
        QTest::addColumn<QStringList>("aufruf");
        QTest::addColumn<QByteArray>("qpaPlattform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArrayList>("antworten"); // the displays that answer
        QTest::addColumn<QString>("zeile");
        const QString x97 = QStringLiteral("\u201e:97\u201c (X11)");
        const auto zeile = [](const QString& anzeigen, const QString& zusatz = {}) {
            return QStringLiteral("Wendaro: Keine Verbindung zur Anzeige %1 m\u00f6glich%2.")
                .arg(anzeigen, zusatz);
        };
        const QString ohneDisplay = QStringLiteral(", und DISPLAY ist nicht gesetzt");
        QTest::newRow("X answers") << QStringList{} << QByteArray() << QByteArray(":1")
                                   << QByteArray() << QByteArrayList{":1"} << QString();
        QTest::newRow("X silent") << QStringList{} << QByteArray() << QByteArray(":97")
                                  << QByteArray() << QByteArrayList{} << zeile(x97);
        QTest::newRow("X silent, Wayland answers")
            << QStringList{} << QByteArray() << QByteArray(":97") << QByteArray("w-1")
            << QByteArrayList{"w-1"} << QString();
        QTest::newRow("X silent, Wayland's default answers")
            << QStringList{} << QByteArray() << QByteArray(":97") << QByteArray()
            << QByteArrayList{"wayland-0"} << QString();
        QTest::newRow("X and Wayland silent")
            << QStringList{} << QByteArray() << QByteArray(":97") << QByteArray("w-1")
            << QByteArrayList{} << zeile(x97 + QStringLiteral(" oder \u201ew-1\u201c (Wayland)"));
        QTest::newRow("no DISPLAY, Wayland answers")
            << QStringList{} << QByteArray() << QByteArray() << QByteArray("w-1")
            << QByteArrayList{"w-1"} << QString();
        QTest::newRow("no DISPLAY, Wayland silent")
            << QStringList{} << QByteArray() << QByteArray() << QByteArray("w-1")
            << QByteArrayList{} << zeile(QStringLiteral("\u201ew-1\u201c (Wayland)"), ohneDisplay);
        QTest::newRow("nothing set")
            << QStringList{} << QByteArray() << QByteArray() << QByteArray() << QByteArrayList{}
            << zeile(QStringLiteral("\u201ewayland-0\u201c (Wayland)"), ohneDisplay);
        QTest::newRow("user chose xcb") << QStringList{} << QByteArray("xcb") << QByteArray(":97")
                                        << QByteArray() << QByteArrayList{} << QString();
        QTest::newRow("-platform")
            << QStringList{"-platform", "xcb"} << QByteArray() << QByteArray(":97") << QByteArray()
            << QByteArrayList{} << QString();
    }

    void keineAnzeige() {
        QFETCH(QStringList, aufruf);
        QFETCH(QByteArray, qpaPlattform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArrayList, antworten);
        QFETCH(QString, zeile);
        const auto texte = argumente(aufruf);
        const auto argv = zeiger(texte);
        std::vector<QByteArray> gefragt;
        const QString gesagt = KeineAnzeige(int(texte.size()), argv.data(), qpaPlattform, display,
                                            wayland, [&](const Anzeige& anzeige) {
                                                gefragt.push_back(anzeige.name);
                                                return antworten.contains(anzeige.name);
                                            });
        QCOMPARE(gesagt, zeile);
        // A platform the user chose goes to Qt unasked.
        if (!qpaPlattform.isEmpty() || !aufruf.isEmpty()) {
            QVERIFY(gefragt.empty());
        }
    }

    // Where each display listens, as libxcb and libwayland find it.
    void adressen_data() {
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<std::vector<Adresse>>("erwartet");
        const auto lokal = [](int n) {
            const QByteArray pfad = "/tmp/.X11-unix/X" + QByteArray::number(n);
            return std::vector<Adresse>{Adresse::Lokal('@' + pfad), Adresse::Lokal(pfad)};
        };
        QTest::newRow(":0") << false << QByteArray(":0") << lokal(0);
        QTest::newRow(":12.1") << false << QByteArray(":12.1") << lokal(12);
        QTest::newRow("unix:3") << false << QByteArray("unix:3") << lokal(3);
        QTest::newRow("unix/rechner:4") << false << QByteArray("unix/rechner:4") << lokal(4);
        QTest::newRow("rechner:10.0") << false << QByteArray("rechner:10.0")
                                      << std::vector<Adresse>{Adresse::Tcp("rechner", 6010)};
        QTest::newRow("tcp/rechner:1") << false << QByteArray("tcp/rechner:1")
                                       << std::vector<Adresse>{Adresse::Tcp("rechner", 6001)};
        QTest::newRow("socket path") << false << QByteArray("/tmp/launch-x/org.x:0")
                                     << std::vector<Adresse>{Adresse::Lokal("/tmp/launch-x/org.x")};
        for (const char* kaputt : {"", "0", ":", ":x", ":-1", ":+1"}) {
            QTest::newRow(kaputt) << false << QByteArray(kaputt) << std::vector<Adresse>{};
        }
        QTest::newRow("wayland-0")
            << true << QByteArray("wayland-0")
            << std::vector<Adresse>{Adresse::Lokal("/run/user/1000/wayland-0")};
        QTest::newRow("absolute") << true << QByteArray("/srv/w.sock")
                                  << std::vector<Adresse>{Adresse::Lokal("/srv/w.sock")};
    }

    void adressen() {
        QFETCH(bool, wayland);
        QFETCH(QByteArray, name);
        QFETCH(std::vector<Adresse>, erwartet);
        const Anzeige anzeige{wayland ? Anzeige::Wayland : Anzeige::X11, name};
        QVERIFY(AdressenVon(anzeige, "/run/user/1000") == erwartet);
    }

    void waylandOhneLaufzeitordner() {
        QVERIFY(AdressenVon({Anzeige::Wayland, "wayland-0"}, QByteArray()).empty());
    }

    // Real sockets: a path, the abstract namespace, TCP; each answers while it listens only.
    void erreichbar() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QByteArray pfad = QFile::encodeName(ordner.filePath(QStringLiteral("w")));
        const QByteArray abstrakt = "@wendaro-test-" + QByteArray::number(::getpid());
        int port = 0;
        {
            Lauscher datei(pfad);
            Lauscher ohneDatei(abstrakt);
            Lauscher tcp;
            port = tcp.port;
            QVERIFY(Erreichbar({Adresse::Lokal(pfad)}));
            QVERIFY(Erreichbar({Adresse::Lokal(abstrakt)}));
            QVERIFY(Erreichbar({Adresse::Tcp("127.0.0.1", port)}));
            QVERIFY(Erreichbar({Adresse::Lokal(pfad + "-nicht"), Adresse::Tcp("127.0.0.1", port)}));
        }
        QVERIFY(!Erreichbar({Adresse::Lokal(pfad)})); // the file is left, nobody listens
        QVERIFY(!Erreichbar({Adresse::Lokal(abstrakt)}));
        QVERIFY(!Erreichbar({Adresse::Tcp("127.0.0.1", port)}));
        QVERIFY(!Erreichbar({}));
    }
};

QTEST_APPLESS_MAIN(PlattformwahlTest)
#include "PlattformwahlTest.moc"
