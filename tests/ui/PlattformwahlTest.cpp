// Which Qt platform the program asks for, by session and by what the user chose.

#include "ui/Plattformwahl.h"

#include <QTest>

#include <vector>

using namespace wendaro;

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
            << QStringList{} << QByteArray() << QByteArray() << QByteArray();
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
        std::vector<QByteArray> texte{QByteArrayLiteral("wendaro")};
        for (const QString& a : aufruf) {
            texte.push_back(a.toLocal8Bit());
        }
        std::vector<const char*> argv;
        for (const QByteArray& t : texte) {
            argv.push_back(t.constData());
        }
        argv.push_back(nullptr);
        QCOMPARE(BevorzugtePlattform(int(texte.size()), argv.data(), qpaPlattform, display),
                 erwartet);
    }
};

QTEST_APPLESS_MAIN(PlattformwahlTest)
#include "PlattformwahlTest.moc"
