// The floor of the window, for the measurements from outside (Aussen.cpp): a bare Qt window that
// shows to the user what the program shows, with nothing of the program's own code. The same
// ten controls at the same places with the same fonts (Liberation Sans, 11 px for the window,
// 19 px regular and bold for the labels), the same style, title and icon (made from the same
// pixels), Qt's texts in German, and a task's picture read and decoded by the task's floor
// (Boden.cpp). Return in the field shows a verdict of the same length in a plain QMessageBox and
// then a new task; "Neue Aufgabe" shows a new task: a new heading and a new picture.
//
// Run it from the project root: it reads img/ below the working directory.

#include "bench/Boden.h"

#include "ui/SymbolPixel.h"

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>

#include <string>

namespace {

const char* const kBilder[] = {"img/60-rechts.jpg",  "img/60-links.jpg",   "img/90-rechts.jpg",
                               "img/90-links.jpg",   "img/120-rechts.jpg", "img/120-links.jpg",
                               "img/150-rechts.jpg", "img/150-links.jpg",  "img/180-rechts.jpg",
                               "img/180-links.jpg",  "img/270-rechts.jpg", "img/270-links.jpg",
                               "img/450-rechts.jpg", "img/450-links.jpg"};

QFont schrift(int pixel, bool fett = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

// A picture that covers its area: painted opaque, nothing under it.
class Bildflaeche : public QWidget {
public:
    explicit Bildflaeche(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    wendaro::bench::Boden boden;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(QPoint(0, 0), boden.Bitmap());
    }
};

class Fenster : public QWidget {
public:
    Fenster() {
        setWindowTitle(QStringLiteral("Wendaro \u2013 Kurstraining f\u00fcr Piloten, vom Boden"));
        setWindowIconText(QStringLiteral("Wendaro"));
        setAutoFillBackground(true);
        setFont(schrift(11));
        auto label = [this](const QString& text, int x, int y, bool fett) {
            auto* l = new QLabel(text, this);
            l->setFont(schrift(19, fett));
            l->move(x, y);
            l->adjustSize();
            return l;
        };
        label(QStringLiteral("Aktueller Kurs:"), 80, 8, false);
        kurs_ = label(QStringLiteral("030"), 208, 8, true);
        label(QStringLiteral("Ver\u00e4nderung:"), 248, 72, false)->hide();
        wendung_ = label(QStringLiteral("90 \u00b0 rechts"), 256, 104, true);
        wendung_->hide();
        label(QStringLiteral("Endkurs:"), 48, 200, false);
        bild_ = new Bildflaeche(this);
        bild_->setGeometry(88, 40, 150, 150);
        feld_ = new QLineEdit(this);
        feld_->setGeometry(136, 200, 121, 21);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setGeometry(136, 232, 75, 25);
        auto* neu = new QPushButton(QStringLiteral("Neue Aufgabe"), this);
        neu->setGeometry(136, 264, 75, 25);
        (new QCheckBox(QStringLiteral("Ver\u00e4nderung auch in Textform anzeigen"), this))
            ->setGeometry(88, 296, 217, 17);
        setFixedSize(370, 332);

        connect(feld_, &QLineEdit::returnPressed, this, [this] {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Wendaro"),
                            QStringLiteral("Falsch! Richtig ist 123!\nBen\u00f6tigte Zeit: 1,234 "
                                           "Sekunden"),
                            QMessageBox::Ok);
            box.button(QMessageBox::Ok)->setIcon(QIcon());
            box.exec();
            neueAufgabe();
            feld_->clear();
        });
        connect(neu, &QPushButton::clicked, this, [this] { neueAufgabe(); });
        neueAufgabe();
    }

private:
    void neueAufgabe() {
        auto* zufall = QRandomGenerator::global();
        kurs_->setText(QString::number(zufall->bounded(360)).rightJustified(3, u'0'));
        kurs_->adjustSize();
        const int bild = int(zufall->bounded(14));
        wendung_->setText(QString::fromLatin1(kBilder[bild] + 4).chopped(4));
        wendung_->adjustSize();
        bild_->boden.Lade(kBilder[bild]);
        bild_->update();
    }

    QLabel* kurs_;
    QLabel* wendung_;
    Bildflaeche* bild_;
    QLineEdit* feld_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("wendaro"));
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Qt's own texts in German, as the program shows them.
    QTranslator katalog;
    if (katalog.load(QStringLiteral("qtbase_de"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&katalog);
    }
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus);
    QIcon icon;
    for (const wendaro::symbol::Bild& bild : wendaro::symbol::kBilder) {
        icon.addPixmap(
            QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(bild.pixel), bild.groesse,
                                      bild.groesse, QImage::Format_ARGB32)));
    }
    app.setWindowIcon(icon);

    Fenster fenster;
    fenster.move(297, 107);
    fenster.show();
    fenster.activateWindow();
    return app.exec();
}
