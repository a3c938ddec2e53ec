// The floor of the window, for the measurements from outside (Aussen.cpp): a bare Qt window that
// shows to the user what the program shows, with none of the program's window code. Its controls
// are the layout's (form/Layout.h, through bench/Fensterdaten.h): the same ten at the same places
// with the same texts and fonts (Liberation Sans, as the program's Qt fonts, at the layout's
// pixel sizes), and the same style, caption and icon (made from the same pixels), Qt's texts in
// German, and a task's picture read and decoded by the task's floor (Boden.cpp). Return in the
// field shows a verdict of the same length in a plain QMessageBox and then a new task; "Neue
// Aufgabe" shows a new task: a new heading and a new picture.
//
// Run it from the project root: it reads img/ below the working directory.

#include "bench/Boden.h"
#include "bench/Fensterdaten.h"

#include "pictures/Kursbilddatei.h"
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

#include <array>
#include <stdexcept>
#include <string>

namespace {

namespace bench = wendaro::bench;
namespace form = wendaro::form;

// The texts are compiled in: a QString over them copies nothing, as QStringLiteral would not.
QString text(const bench::Text<char16_t>& t) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(t.Daten()), qsizetype(t.laenge));
}

// The verdict, its lines broken by LF alone, as the program hands them to QMessageBox
// (ui/Dialoge.cpp).
constexpr bench::Text<char16_t> kUrteil = bench::Urteil<char16_t>().Ohne(u'\r');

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
    bench::Boden boden;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(QPoint(0, 0), boden.Bitmap());
    }
};

class Fenster : public QWidget {
public:
    Fenster() {
        // The program's file names of the fourteen pictures, once.
        for (std::size_t i = 0; i < bench::kWendebilder.size(); ++i) {
            dateien_[i] = wendaro::KursbildDatei(bench::kWendebilder[i].grad,
                                                 bench::kWendebilder[i].richtung);
            if (dateien_[i].empty()) {
                throw std::runtime_error("no picture file for a turn of the table");
            }
        }

        setWindowTitle(text(bench::kCaptionText<char16_t>));
        setWindowIconText(text(bench::kTitelText<char16_t>));
        setAutoFillBackground(true);
        setFont(schrift(form::kFensterschriftPixel));
        std::array<QWidget*, form::kSteuerelemente.size()> steuerelemente{};
        for (std::size_t i = 0; i < form::kSteuerelemente.size(); ++i) {
            const form::Steuerelement& s = form::kSteuerelemente[i];
            const QString t = text(bench::kSteuertexte<char16_t>[i]);
            QWidget* w = nullptr;
            switch (s.art) {
            case form::Art::Label: {
                auto* l = new QLabel(t, this);
                l->setFont(
                    schrift(form::kGrosseSchriftPixel, s.schrift == form::Schrift::GrossFett));
                l->move(s.ort.links, s.ort.oben);
                l->adjustSize();
                w = l;
                break;
            }
            case form::Art::Bild:
                w = new Bildflaeche(this);
                break;
            case form::Art::Edit:
                w = new QLineEdit(this);
                break;
            case form::Art::Button:
                w = new QPushButton(t, this);
                break;
            case form::Art::CheckBox:
                w = new QCheckBox(t, this);
                break;
            }
            if (s.art != form::Art::Label) {
                w->setGeometry(s.ort.links, s.ort.oben, s.ort.breite, s.ort.hoehe);
            }
            if (!s.sichtbar) {
                w->hide();
            }
            steuerelemente[i] = w;
        }
        kurs_ = static_cast<QLabel*>(steuerelemente[form::id::AktKursLabel]);
        wendung_ = static_cast<QLabel*>(steuerelemente[form::id::AndersKurslabel]);
        bild_ = static_cast<Bildflaeche*>(steuerelemente[form::id::Kursbild]);
        setFixedSize(form::kClientBreite, form::kClientHoehe);

        // The two events the measurements use: Return in the answer field, and a new task.
        for (std::size_t i = 0; i < form::kSteuerelemente.size(); ++i) {
            if (form::kSteuerelemente[i].ereignis == form::Ereignis::Endkurs) {
                auto* feld = static_cast<QLineEdit*>(steuerelemente[i]);
                connect(feld, &QLineEdit::returnPressed, this, [this, feld] {
                    QMessageBox box(QMessageBox::NoIcon, text(bench::kTitelText<char16_t>),
                                    text(kUrteil), QMessageBox::Ok);
                    box.button(QMessageBox::Ok)->setIcon(QIcon());
                    box.exec();
                    neueAufgabe();
                    feld->clear();
                });
            } else if (form::kSteuerelemente[i].ereignis == form::Ereignis::NeuButtonClick) {
                connect(static_cast<QPushButton*>(steuerelemente[i]), &QPushButton::clicked, this,
                        [this] { neueAufgabe(); });
            }
        }
        neueAufgabe();
    }

private:
    void neueAufgabe() {
        auto* zufall = QRandomGenerator::global();
        kurs_->setText(QString::number(zufall->bounded(360)).rightJustified(3, u'0'));
        kurs_->adjustSize();
        const auto bild = std::size_t(zufall->bounded(int(bench::kWendebilder.size())));
        wendung_->setText(text(bench::kWendungstexte<char16_t>[bild]));
        wendung_->adjustSize();
        bild_->boden.Lade(dateien_[bild].c_str());
        bild_->update();
    }

    std::array<std::string, bench::kWendebilder.size()> dateien_;
    QLabel* kurs_;
    QLabel* wendung_;
    Bildflaeche* bild_;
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
    fenster.move(form::kLinks, form::kOben);
    fenster.show();
    fenster.activateWindow();
    return app.exec();
}
