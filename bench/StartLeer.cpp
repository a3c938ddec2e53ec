// The floor of start-up: a bare Qt window with ten plain controls of the kinds the main window
// has (five labels, a picture area, an edit field, two buttons, a check box), at the same places,
// with Qt's default style and font and nothing else: no icon, no fonts of our own, no pictures.

#include "bench/ErsterFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    wendaro::bench::BeobachteErstenFrame();
    QApplication app(argc, argv);

    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Leer"));
    auto label = [&fenster](const QString& text, int x, int y) {
        auto* l = new QLabel(text, &fenster);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    label(QStringLiteral("Aktueller Kurs:"), 80, 8);
    label(QStringLiteral("030"), 208, 8);
    label(QStringLiteral("Ver\u00e4nderung:"), 248, 72)->hide();
    label(QStringLiteral("90 \u00b0 rechts"), 256, 104)->hide();
    label(QStringLiteral("Endkurs:"), 48, 200);
    (new QWidget(&fenster))->setGeometry(88, 40, 150, 150);
    (new QLineEdit(&fenster))->setGeometry(136, 200, 121, 21);
    (new QPushButton(QStringLiteral("OK"), &fenster))->setGeometry(136, 232, 75, 25);
    (new QPushButton(QStringLiteral("Neue Aufgabe"), &fenster))->setGeometry(136, 264, 75, 25);
    (new QCheckBox(QStringLiteral("Ver\u00e4nderung auch in Textform anzeigen"), &fenster))
        ->setGeometry(88, 296, 217, 17);
    fenster.setFixedSize(370, 332);
    fenster.move(297, 107);
    fenster.show();
    return app.exec();
}
