// The main window on the offscreen platform: start-up, layout, keys, handlers and boxes.

#include "base/Texte.h"
#include "exercise/Uebung.h"
#include "form/Layout.h"
#include "tests/support/Dialogprotokoll.h"
#include "tests/support/SteuerbareUhr.h"
#include "tests/support/Zeichensatz.h"
#include "ui/Anwendung.h"
#include "ui/QtBild.h"
#include "ui/Start.h"
#include "ui/U_Wendaro.h"
#include "ui/Zeichensatz.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace wendaro;
using namespace wendaro::pruefung;

namespace {

// A core text as the window should show it, converted apart from the window's own conversion.
QString Erwartet(const std::string& cp1252) {
    return QString::fromStdString(Utf8(cp1252));
}

QRect Rechteck(const form::Rechteck& r) {
    return QRect(r.links, r.oben, r.breite, r.hoehe);
}

// The verdict as the engine writes it, for the heading `soll` and the time `zeit`.
QString Urteil(bool richtig, std::int32_t soll, const char* zeit) {
    return Erwartet(texte::Urteilstext(richtig, std::to_string(soll), zeit));
}

// Fusion with icons on dialog buttons.
class SymbolKnoepfe : public QProxyStyle {
public:
    SymbolKnoepfe() : QProxyStyle(QStringLiteral("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* antwort) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, antwort);
    }
};

} // namespace

class FensterTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir arbeit_;
    QString altesVerzeichnis_;
    Dialogprotokoll protokoll_;
    std::unique_ptr<DialogeErsetzt> dialoge_;
    // A fresh engine for each test, on a clock the test sets.
    SteuerbareUhr uhr_;
    SystemZufall zufall_;
    std::unique_ptr<Uebung> uebung_;
    std::unique_ptr<TForm1> form_;

    const Uebungszustand& zustand() const { return uebung_->Zustand(); }

    void kopiereBilder() {
        QDir().mkpath(arbeit_.filePath(QStringLiteral("img")));
        const QDir quelle(QStringLiteral(WENDARO_IMG));
        const QDir ziel(arbeit_.filePath(QStringLiteral("img")));
        if (ziel.entryList(QDir::Files).size() == quelle.entryList(QDir::Files).size()) {
            return; // still there from the test before
        }
        for (const QString& name : quelle.entryList({QStringLiteral("*.jpg")}, QDir::Files)) {
            QFile::remove(arbeit_.filePath(QStringLiteral("img/") + name));
            QVERIFY(QFile::copy(quelle.filePath(name),
                                arbeit_.filePath(QStringLiteral("img/") + name)));
        }
    }

    void starte() {
        form_ = ErzeugeForm1(*uebung_);
        ZeigeForm1(*form_);
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QCoreApplication::processEvents();
    }

    void tippe(QWidget* ziel, int key, Qt::KeyboardModifiers mods, const QString& text) {
        QKeyEvent druck(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(ziel, &druck);
        QKeyEvent los(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(ziel, &los);
        QCoreApplication::processEvents();
    }

    QWidget* steuerelement(const QString& name) { return form_->findChild<QWidget*>(name); }

    // Fills the answer field: "|" marks the cursor, "[...]" the selection, else the cursor is
    // at the end.
    void setzeFeld(QString text) {
        const qsizetype auswahl = text.indexOf(u'[');
        const qsizetype auswahlEnde = text.indexOf(u']');
        const qsizetype cursor = text.indexOf(u'|');
        text.remove(u'|').remove(u'[').remove(u']');
        QLineEdit* feld = form_->EndkursEdit;
        feld->setText(text);
        feld->deselect();
        if (auswahl >= 0) {
            feld->setSelection(int(auswahl), int(auswahlEnde - auswahl - 1));
        } else {
            feld->setCursorPosition(cursor >= 0 ? int(cursor) : int(text.size()));
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(arbeit_.isValid());
        altesVerzeichnis_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(arbeit_.path()));
        RichteAnwendungEin(*qApp);
        dialoge_ = std::make_unique<DialogeErsetzt>(protokoll_);
    }

    void init() {
        kopiereBilder();
        protokoll_.Leere();
        uhr_.ticks = 1000;
        uebung_ = std::make_unique<Uebung>(uhr_, zufall_);
        starte();
    }

    void cleanup() {
        form_.reset();
        QCoreApplication::processEvents();
    }

    void cleanupTestCase() {
        dialoge_.reset();
        QDir::setCurrent(altesVerzeichnis_);
    }

    void startZustand() {
        QCOMPARE(form_->AktKursLabel->text(), ZuQt(zustand().AktKursText));
        QCOMPARE(form_->AktKursLabel->text().size(), 3);
        QVERIFY(form_->AndersKurslabel->text().contains(QStringLiteral(" \u00b0 ")));
        QVERIFY(form_->AndersKurslabel->text().endsWith(ZuQt(zustand().Richtung)));
        QVERIFY(!form_->AndersKurslabel->isVisible());
        QVERIFY(!form_->Label2->isVisible());
        QVERIFY(!form_->CheckBox1->isChecked());
        QVERIFY(form_->EndkursEdit->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), form_->EndkursEdit);
        QCOMPARE(zustand().StartZeit, 1000u);
        QVERIFY(protokoll_.fehler.isEmpty());
        QVERIFY(zustand().Veraenderung != 450);
    }

    void fensterEigenschaften() {
        QCOMPARE(form_->size(), QSize(form::kClientBreite, form::kClientHoehe));
        QCOMPARE(form_->minimumSize(), form_->maximumSize());
        QCOMPARE(form_->pos(), QPoint(form::kLinks, form::kOben));
        QVERIFY(form_->windowTitle().startsWith(Erwartet(form::kTitel) + u' '));
        QCOMPARE(form_->windowIconText(), Erwartet(form::kTitel));
        QCOMPARE(form_->Skalierung(), 1.0);
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(QApplication::windowIcon().availableSizes().size(), 4);
    }

    // The icon is made from pixels the build took from the PNG files; it must be the icon that
    // the PNG files make.
    void symbolWieDiePngDateien_data() {
        QTest::addColumn<int>("groesse");
        for (int groesse : {16, 32, 48, 128}) {
            QTest::newRow(qPrintable(QString::number(groesse))) << groesse;
        }
    }

    void symbolWieDiePngDateien() {
        QFETCH(int, groesse);
        const QPixmap png(QStringLiteral(WENDARO_SYMBOLE "/wendaro-%1.png").arg(groesse));
        QCOMPARE(png.size(), QSize(groesse, groesse));
        const QPixmap symbol = QApplication::windowIcon().pixmap(QSize(groesse, groesse));
        QCOMPARE(symbol.size(), png.size());
        QCOMPARE(symbol.toImage(), png.toImage());
    }

    // The picture at the top-left of the area, unscaled, on the window colour where it leaves
    // the area uncovered.
    void bildAufDerFlaeche_data() {
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("kleiner") << QSize(100, 80);
        QTest::newRow("genau") << QSize(150, 150);
        QTest::newRow("groesser") << QSize(300, 300);
    }

    void bildAufDerFlaeche() {
        QFETCH(QSize, groesse);
        QImage muster(groesse, QImage::Format_RGB32);
        muster.fill(QColor(40, 90, 160));
        const QDir img(arbeit_.filePath(QStringLiteral("img")));
        for (const QString& name : img.entryList(QDir::Files)) {
            QVERIFY(muster.save(img.filePath(name), "JPEG", 95));
        }
        form_->NeuButton->click();
        form_->Kursbild->repaint();
        QCoreApplication::processEvents();
        QVERIFY(protokoll_.fehler.isEmpty());

        const QImage flaeche = form_->Kursbild->grab().toImage();
        const QImage bitmap = AlsQImage(form_->Kursbild->Picture().Bild()->Bitmap());
        QCOMPARE(bitmap.size(), groesse);
        const QColor fenster = form_->palette().color(QPalette::Window);
        int abweichungen = 0;
        for (int y = 0; y < 150; ++y) {
            for (int x = 0; x < 150; ++x) {
                const bool imBild = x < groesse.width() && y < groesse.height();
                abweichungen +=
                    flaeche.pixelColor(x, y) != (imBild ? bitmap.pixelColor(x, y) : fenster);
            }
        }
        QCOMPARE(abweichungen, 0);

        for (const QString& name : img.entryList(QDir::Files)) {
            QFile::remove(img.filePath(name));
        }
        kopiereBilder();
    }

    void maximieren() {
        const QRect vorher = form_->Kursbild->geometry();
        form_->setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(form_->maximumWidth() > form::kClientBreite);
        // A window manager may now enlarge it; the controls keep their places.
        form_->resize(900, 700);
        QCOMPARE(form_->Kursbild->geometry(), vorher);
        QCOMPARE(form_->EndkursEdit->pos(),
                 Rechteck(form::Element(form::id::EndkursEdit).ort).topLeft());
        // Restoring needs a real window manager (the offscreen platform keeps reporting the
        // maximised state): tests/e2e/maximieren.sh checks it under IceWM.
    }

    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rechteck");
        QTest::addColumn<bool>("passtText"); // a label: size follows its text
        QTest::addColumn<QString>("text");
        // Every control but the two whose texts are the task's.
        for (std::size_t i = 0; i < form::kSteuerelemente.size(); ++i) {
            if (i == form::id::AktKursLabel || i == form::id::AndersKurslabel) {
                continue;
            }
            const form::Steuerelement& s = form::Element(i);
            QTest::newRow(s.name) << QString::fromLatin1(s.name) << Rechteck(s.ort)
                                  << (s.art == form::Art::Label) << Erwartet(s.text);
        }
    }

    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, rechteck);
        QFETCH(bool, passtText);
        QFETCH(QString, text);
        QWidget* w = steuerelement(name);
        QVERIFY(w);
        QCOMPARE(w->pos(), rechteck.topLeft());
        if (passtText) {
            auto* l = qobject_cast<QLabel*>(w);
            QCOMPARE(l->text(), text);
            QCOMPARE(w->size(), l->sizeHint());
            // The replacement font keeps the design's widths within a few pixels.
            QVERIFY2(qAbs(w->width() - rechteck.width()) <= 6,
                     qPrintable(QString::number(w->width())));
            QVERIFY(w->height() <= rechteck.height());
        } else {
            QCOMPARE(w->size(), rechteck.size());
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            QCOMPARE(b->text(), text);
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const QStyle::SubElement inhalt = qobject_cast<QCheckBox*>(w)
                                                  ? QStyle::SE_CheckBoxContents
                                                  : QStyle::SE_PushButtonContents;
            const QRect platz = b->style()->subElementRect(inhalt, &opt, b);
            QVERIFY2(b->fontMetrics().horizontalAdvance(text) <= platz.width(),
                     qPrintable(QString::number(platz.width())));
        }
    }

    void keineUeberlappung() {
        form_->CheckBox1->click();
        QStringList namen;
        for (const form::Steuerelement& s : form::kSteuerelemente) {
            namen << QString::fromLatin1(s.name);
        }
        // The widest turn text a task can bring.
        form_->Ablauf().ZeigeVeraenderung(texte::Wendungstext(450, texte::kRechts));
        form_->Ablauf().ZeigeAktKurs("888");
        for (int i = 0; i < namen.size(); ++i) {
            const QRect a = steuerelement(namen[i])->geometry();
            QVERIFY2(QRect(0, 0, form::kClientBreite, form::kClientHoehe).contains(a),
                     qPrintable(namen[i]));
            for (int j = i + 1; j < namen.size(); ++j) {
                const QRect b = steuerelement(namen[j])->geometry();
                QVERIFY2(!a.intersects(b), qPrintable(namen[i] + " / " + namen[j]));
            }
        }
        QCOMPARE(form_->AndersKurslabel->x(), form::Element(form::id::AndersKurslabel).ort.links);
    }

    void tabReihenfolge() {
        const QList<QWidget*> vorwaerts{form_->GoButton, form_->NeuButton, form_->CheckBox1,
                                        form_->EndkursEdit};
        for (QWidget* erwartet : vorwaerts) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), erwartet);
        }
        const QList<QWidget*> rueckwaerts{form_->CheckBox1, form_->NeuButton, form_->GoButton,
                                          form_->EndkursEdit};
        for (QWidget* erwartet : rueckwaerts) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), erwartet);
        }
        for (auto* l : form_->findChildren<QLabel*>()) {
            QCOMPARE(l->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(form_->Kursbild->focusPolicy(), Qt::NoFocus);
    }

    void tasten_data() {
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("text"); // as X11 delivers it
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("urteile");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("neueAufgabe");
        QTest::addColumn<QString>("nachher"); // field text afterwards
        QTest::addColumn<bool>("angehakt");

        const int keine = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        const int ctrl = Qt::ControlModifier;
        const int keypad = Qt::KeypadModifier;
        const QString cr("\r");
        // In the answer field.
        QTest::newRow("Feld Enter") << "EndkursEdit" << int(Qt::Key_Return) << keine << cr << "30"
                                    << 1 << 1 << true << "" << false;
        QTest::newRow("Feld Keypad-Enter") << "EndkursEdit" << int(Qt::Key_Enter) << keypad << cr
                                           << "30" << 1 << 1 << true << "" << false;
        QTest::newRow("Feld Shift+Enter") << "EndkursEdit" << int(Qt::Key_Return) << shift << cr
                                          << "30" << 1 << 1 << true << "" << false;
        QTest::newRow("Feld Ctrl+Enter") << "EndkursEdit" << int(Qt::Key_Return) << ctrl << cr
                                         << "30" << 1 << 0 << true << "" << false;
        QTest::newRow("Feld Ctrl+J") << "EndkursEdit" << int(Qt::Key_J) << ctrl << "\n"
                                     << "30" << 0 << 0 << false << "30" << false;
        QTest::newRow("Feld Leertaste") << "EndkursEdit" << int(Qt::Key_Space) << keine << " "
                                        << "30" << 0 << 1 << false << "30" << false;
        QTest::newRow("Feld Ziffer") << "EndkursEdit" << int(Qt::Key_7) << keine << "7"
                                     << "30" << 0 << 0 << false << "307" << false;
        QTest::newRow("Feld Buchstabe") << "EndkursEdit" << int(Qt::Key_A) << keine << "a"
                                        << "30" << 0 << 1 << false << "30" << false;
        QTest::newRow("Feld Minus") << "EndkursEdit" << int(Qt::Key_Minus) << keine << "-"
                                    << "30" << 0 << 1 << false << "30" << false;
        QTest::newRow("Feld Plus") << "EndkursEdit" << int(Qt::Key_Plus) << shift << "+"
                                   << "30" << 0 << 1 << false << "30" << false;
        QTest::newRow("Feld Komma") << "EndkursEdit" << int(Qt::Key_Comma) << keine << ","
                                    << "30" << 0 << 1 << false << "30" << false;
        QTest::newRow("Feld Punkt") << "EndkursEdit" << int(Qt::Key_Period) << keine << "."
                                    << "30" << 0 << 1 << false << "30" << false;
        QTest::newRow("Feld Umlaut")
            << "EndkursEdit" << int(Qt::Key_Adiaeresis) << keine << "\u00e4"
            << "30" << 0 << 1 << false << "30" << false;
        QTest::newRow("Feld Esc") << "EndkursEdit" << int(Qt::Key_Escape) << keine << "\x1b"
                                  << "30" << 0 << 1 << false << "30" << false;
        QTest::newRow("Feld Backspace") << "EndkursEdit" << int(Qt::Key_Backspace) << keine << "\b"
                                        << "30" << 0 << 0 << false << "3" << false;
        // Keys that only edit or move; X11 gives Delete the text 0x7F, with or without Shift
        // and Ctrl, and the keypad's Delete none. "|" is the cursor, "[...]" the selection.
        const QString del("\x7f");
        QTest::newRow("Feld Entf") << "EndkursEdit" << int(Qt::Key_Delete) << keine << del << "3|0"
                                   << 0 << 0 << false << "3" << false;
        QTest::newRow("Feld Keypad-Entf") << "EndkursEdit" << int(Qt::Key_Delete) << keypad << ""
                                          << "3|0" << 0 << 0 << false << "3" << false;
        QTest::newRow("Feld Shift+Entf") << "EndkursEdit" << int(Qt::Key_Delete) << shift << del
                                         << "[30]" << 0 << 0 << false << "" << false;
        QTest::newRow("Feld Ctrl+Entf") << "EndkursEdit" << int(Qt::Key_Delete) << ctrl << del
                                        << "|30" << 0 << 0 << false << "" << false;
        QTest::newRow("Feld Einfg") << "EndkursEdit" << int(Qt::Key_Insert) << keine << ""
                                    << "30" << 0 << 0 << false << "30" << false;
        QTest::newRow("Feld F1") << "EndkursEdit" << int(Qt::Key_F1) << keine << ""
                                 << "30" << 0 << 0 << false << "30" << false;
        QTest::newRow("Feld Links") << "EndkursEdit" << int(Qt::Key_Left) << keine << ""
                                    << "30" << 0 << 0 << false << "30" << false;
        QTest::newRow("Feld Pos1") << "EndkursEdit" << int(Qt::Key_Home) << keine << ""
                                   << "30" << 0 << 0 << false << "30" << false;
        QTest::newRow("Feld Shift allein") << "EndkursEdit" << int(Qt::Key_Shift) << shift << ""
                                           << "30" << 0 << 0 << false << "30" << false;
        QTest::newRow("Feld Ctrl allein") << "EndkursEdit" << int(Qt::Key_Control) << ctrl << ""
                                          << "30" << 0 << 0 << false << "30" << false;
        QTest::newRow("Feld Ctrl+V") << "EndkursEdit" << int(Qt::Key_V) << ctrl << "\x16"
                                     << "30" << 0 << 1 << false << "30" << false;
        QTest::newRow("Feld Ctrl+C") << "EndkursEdit" << int(Qt::Key_C) << ctrl << "\x03"
                                     << "30" << 0 << 1 << false << "30" << false;
        QTest::newRow("Feld Ctrl+X") << "EndkursEdit" << int(Qt::Key_X) << ctrl << "\x18"
                                     << "30" << 0 << 1 << false << "30" << false;
        QTest::newRow("Feld Ctrl+Z") << "EndkursEdit" << int(Qt::Key_Z) << ctrl << "\x1a"
                                     << "30" << 0 << 1 << false << "30" << false;
        QTest::newRow("Feld Shift+Einfg") << "EndkursEdit" << int(Qt::Key_Insert) << shift << ""
                                          << "30" << 0 << 0 << false << "307x" << false;
        // Where X11's text differs from what the key types: Ctrl+Backspace types 127, Ctrl+H
        // Backspace, Ctrl+Space a blank; Ctrl with a digit, Alt and Meta type nothing.
        const int alt = Qt::AltModifier;
        QTest::newRow("Feld Shift+Backspace")
            << "EndkursEdit" << int(Qt::Key_Backspace) << shift << "\b"
            << "30" << 0 << 0 << false << "3" << false;
        QTest::newRow("Feld Ctrl+Backspace")
            << "EndkursEdit" << int(Qt::Key_Backspace) << ctrl << "\b"
            << "30" << 0 << 1 << false << "30" << false;
        QTest::newRow("Feld Ctrl+H") << "EndkursEdit" << int(Qt::Key_H) << ctrl << "\b"
                                     << "3[0]" << 0 << 0 << false << "3" << false;
        QTest::newRow("Feld Ctrl+Leertaste")
            << "EndkursEdit" << int(Qt::Key_Space) << ctrl << QString(QChar(0)) << "30" << 0 << 1
            << false << "30" << false;
        QTest::newRow("Feld Ctrl+[") << "EndkursEdit" << int(Qt::Key_BracketLeft) << ctrl << "\x1b"
                                     << "30" << 0 << 1 << false << "30" << false;
        QTest::newRow("Feld Ctrl+3") << "EndkursEdit" << int(Qt::Key_3) << ctrl << "\x1b"
                                     << "30" << 0 << 0 << false << "30" << false;
        QTest::newRow("Feld Ctrl+8") << "EndkursEdit" << int(Qt::Key_8) << ctrl << del << "30" << 0
                                     << 0 << false << "30" << false;
        QTest::newRow("Feld Alt+A") << "EndkursEdit" << int(Qt::Key_A) << alt << "a"
                                    << "30" << 0 << 0 << false << "30" << false;
        QTest::newRow("Feld Alt+1") << "EndkursEdit" << int(Qt::Key_1) << alt << "1"
                                    << "30" << 0 << 0 << false << "30" << false;
        QTest::newRow("Feld Meta+1")
            << "EndkursEdit" << int(Qt::Key_1) << int(Qt::MetaModifier) << "1"
            << "30" << 0 << 0 << false << "30" << false;
        QTest::newRow("Feld Ctrl+Keypad-Enter")
            << "EndkursEdit" << int(Qt::Key_Enter) << (ctrl | keypad) << cr << "30" << 1 << 0
            << true << "" << false;
        QTest::newRow("Feld Keypad-Ziffer") << "EndkursEdit" << int(Qt::Key_4) << keypad << "4"
                                            << "30" << 0 << 0 << false << "304" << false;
        // On the "OK" button.
        QTest::newRow("OK Enter") << "GoButton" << int(Qt::Key_Return) << keine << cr << "30" << 1
                                  << 0 << true << "" << false;
        QTest::newRow("OK Keypad-Enter") << "GoButton" << int(Qt::Key_Enter) << keypad << cr << "30"
                                         << 1 << 0 << true << "" << false;
        QTest::newRow("OK Shift+Enter") << "GoButton" << int(Qt::Key_Return) << shift << cr << "30"
                                        << 0 << 0 << false << "30" << false;
        QTest::newRow("OK Ctrl+Enter") << "GoButton" << int(Qt::Key_Return) << ctrl << cr << "30"
                                       << 0 << 0 << false << "30" << false;
        QTest::newRow("OK Leertaste") << "GoButton" << int(Qt::Key_Space) << keine << " "
                                      << "30" << 1 << 0 << true << "" << false;
        QTest::newRow("OK Ziffer") << "GoButton" << int(Qt::Key_5) << keine << "5"
                                   << "30" << 0 << 0 << false << "30" << false;
        QTest::newRow("OK Esc") << "GoButton" << int(Qt::Key_Escape) << keine << "\x1b"
                                << "30" << 0 << 0 << false << "30" << false;
        // On "Neue Aufgabe".
        QTest::newRow("Neu Enter") << "NeuButton" << int(Qt::Key_Return) << keine << cr << "30" << 0
                                   << 0 << true << "30" << false;
        QTest::newRow("Neu Shift+Enter") << "NeuButton" << int(Qt::Key_Return) << shift << cr
                                         << "30" << 0 << 0 << false << "30" << false;
        QTest::newRow("Neu Ctrl+Enter") << "NeuButton" << int(Qt::Key_Return) << ctrl << cr << "30"
                                        << 0 << 0 << false << "30" << false;
        QTest::newRow("Neu Leertaste") << "NeuButton" << int(Qt::Key_Space) << keine << " "
                                       << "30" << 0 << 0 << true << "30" << false;
        QTest::newRow("Neu Ziffer") << "NeuButton" << int(Qt::Key_5) << keine << "5"
                                    << "30" << 0 << 0 << false << "30" << false;
        // On the check box.
        QTest::newRow("Haken Enter") << "CheckBox1" << int(Qt::Key_Return) << keine << cr << "30"
                                     << 0 << 0 << false << "30" << false;
        QTest::newRow("Haken Ctrl+Enter") << "CheckBox1" << int(Qt::Key_Return) << ctrl << cr
                                          << "30" << 0 << 0 << false << "30" << false;
        QTest::newRow("Haken Leertaste") << "CheckBox1" << int(Qt::Key_Space) << keine << " "
                                         << "30" << 0 << 0 << false << "30" << true;
        QTest::newRow("Haken Ziffer") << "CheckBox1" << int(Qt::Key_5) << keine << "5"
                                      << "30" << 0 << 0 << false << "30" << false;
    }

    void tasten() {
        QFETCH(QString, fokus);
        QFETCH(int, taste);
        QFETCH(int, mods);
        QFETCH(QString, text);
        QFETCH(QString, vorher);
        QFETCH(int, urteile);
        QFETCH(int, beeps);
        QFETCH(bool, neueAufgabe);
        QFETCH(QString, nachher);
        QFETCH(bool, angehakt);

        QApplication::clipboard()->setText(QStringLiteral("7x"));
        QWidget* ziel = steuerelement(fokus);
        ziel->setFocus(Qt::MouseFocusReason);
        setzeFeld(vorher);
        QCOMPARE(QApplication::focusWidget(), ziel);
        const std::uint32_t startVorher = zustand().StartZeit;
        uhr_.ticks = 5000;

        tippe(ziel, taste, Qt::KeyboardModifiers(mods), text);

        QCOMPARE(protokoll_.urteile.size(), urteile);
        QCOMPARE(protokoll_.beeps, beeps);
        QCOMPARE(zustand().StartZeit != startVorher, neueAufgabe);
        QCOMPARE(form_->EndkursEdit->text(), nachher);
        QCOMPARE(form_->CheckBox1->isChecked(), angehakt);
        QCOMPARE(form_->AndersKurslabel->isVisible(), angehakt);
        QCOMPARE(form_->Label2->isVisible(), angehakt);
        QVERIFY(protokoll_.fehler.isEmpty());
        QCOMPARE(QApplication::focusWidget(), ziel);
    }

    void enterPieptWaehrendDasUrteilOffenIst() {
        int beepsImUrteil = -1;
        protokoll_.beimUrteil = [&] {
            QCoreApplication::processEvents(); // the box's own event loop
            beepsImUrteil = protokoll_.beeps;
        };
        tippe(form_->EndkursEdit, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCOMPARE(beepsImUrteil, 1);
        QCOMPARE(protokoll_.beeps, 1);
    }

    void formKeyDownOhneFokus() {
        form_->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), form_.get());
        tippe(form_.get(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCOMPARE(protokoll_.urteile.size(), 1);
        tippe(form_.get(), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCOMPARE(protokoll_.urteile.size(), 1);
        QCOMPARE(protokoll_.beeps, 0);
    }

    void urteilUndNaechsteAufgabe_data() {
        QTest::addColumn<QString>("antwort"); // empty: the correct heading
        QTest::addColumn<bool>("richtig");
        QTest::newRow("richtig") << "" << true;
        QTest::newRow("mit Nullen") << "0" << true;
        QTest::newRow("falsch") << "999" << false;
        QTest::newRow("leer") << "-" << false;
        QTest::newRow("Maximum") << "2147483647" << false;
    }

    void urteilUndNaechsteAufgabe() {
        QFETCH(QString, antwort);
        QFETCH(bool, richtig);
        const std::int32_t soll =
            RichtigerKurs(zustand().AktKurs, zustand().Veraenderung, zustand().Richtung);
        QString eingabe = antwort;
        if (antwort.isEmpty()) {
            eingabe = QString::number(soll);
        } else if (antwort == "0") {
            eingabe = QStringLiteral("00") + QString::number(soll);
        } else if (antwort == "-") {
            eingabe.clear();
        }
        form_->EndkursEdit->setText(eingabe);
        const QString kursVorher = form_->AktKursLabel->text();
        QString feldImUrteil, kursImUrteil;
        protokoll_.beimUrteil = [&] {
            feldImUrteil = form_->EndkursEdit->text();
            kursImUrteil = form_->AktKursLabel->text();
            uhr_.ticks = 99999; // the box's time does not count
        };
        uhr_.ticks = 13345;
        form_->GoButton->click();

        QCOMPARE(protokoll_.urteile.size(), 1);
        QCOMPARE(protokoll_.urteile.first(), Urteil(richtig, soll, "12,345"));
        QCOMPARE(feldImUrteil, eingabe);
        QCOMPARE(kursImUrteil, kursVorher);
        QCOMPARE(zustand().StartZeit, 99999u);
        QVERIFY(form_->EndkursEdit->text().isEmpty());
        // Emptied for good: the answer is not kept in the field's undo history.
        QVERIFY(!form_->EndkursEdit->isUndoAvailable());
        QCOMPARE(form_->AktKursLabel->text(), ZuQt(zustand().AktKursText));
    }

    void neueAufgabeLaesstDasFeld() {
        form_->EndkursEdit->setText(QStringLiteral("123"));
        uhr_.ticks = 2000;
        form_->NeuButton->click();
        QCOMPARE(zustand().StartZeit, 2000u);
        QCOMPARE(form_->EndkursEdit->text(), QStringLiteral("123"));
        QVERIFY(protokoll_.urteile.isEmpty());
        QCOMPARE(QApplication::focusWidget(), form_->EndkursEdit);
    }

    void hakenZeigtBeideLabels() {
        form_->CheckBox1->click();
        QVERIFY(form_->AndersKurslabel->isVisible());
        QVERIFY(form_->Label2->isVisible());
        form_->CheckBox1->click();
        QVERIFY(!form_->AndersKurslabel->isVisible());
        QVERIFY(!form_->Label2->isVisible());
    }

    void umwandlungsfehler_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("inMeldung");
        QTest::newRow("zu gross") << "2147483648"
                                  << "2147483648";
        QTest::newRow("eingefuegt") << "12a"
                                    << "12a";
        QTest::newRow("Leerzeichen hinten") << "90 "
                                            << "90 ";
        QTest::newRow("fremdes Zeichen") << "9\u4e2d"
                                         << "9?";
        QTest::newRow("Markup") << "<b>1</b>"
                                << "<b>1</b>";
    }

    void umwandlungsfehler() {
        QFETCH(QString, text);
        QFETCH(QString, inMeldung);
        form_->EndkursEdit->setText(text);
        const std::uint32_t start = zustand().StartZeit;
        const QString kurs = form_->AktKursLabel->text();
        uhr_.ticks = 4000;
        form_->GoButton->click();
        QCOMPARE(
            protokoll_.fehler,
            QStringList{QStringLiteral("'%1' ist kein g\u00fcltiger Integerwert.").arg(inMeldung)});
        QVERIFY(protokoll_.urteile.isEmpty());
        QCOMPARE(form_->EndkursEdit->text(), text);
        QCOMPARE(form_->AktKursLabel->text(), kurs);
        QCOMPARE(zustand().StartZeit, start);
        QCOMPARE(zustand().StopZeit, 4000u);
    }

    void eingefuegterTextUngefiltert() {
        QApplication::clipboard()->setText(QStringLiteral("1 2a"));
        form_->EndkursEdit->paste();
        QCOMPARE(form_->EndkursEdit->text(), QStringLiteral("1 2a"));
        QCOMPARE(protokoll_.beeps, 0);
    }

    void zusammengesetzteZeichenEinzelnGefiltert() {
        // Text from an input method (dead keys, compose) is typed, character by character.
        form_->EndkursEdit->setText(QStringLiteral("1"));
        QInputMethodEvent ereignis;
        ereignis.setCommitString(QStringLiteral("2\u00e43"));
        QApplication::sendEvent(form_->EndkursEdit, &ereignis);
        QCOMPARE(form_->EndkursEdit->text(), QStringLiteral("123"));
        QCOMPARE(protokoll_.beeps, 1);
    }

    void kontextmenueDeutschOhneKuerzel() {
        QApplication::clipboard()->setText(QStringLiteral("1 2a"));
        form_->EndkursEdit->setText(QStringLiteral("5"));
        // QLineEdit pops its menu up and returns.
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(5, 5),
                                   form_->EndkursEdit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(form_->EndkursEdit, &ereignis);
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menue);
        QStringList eintraege;
        QAction* einfuegen = nullptr;
        for (QAction* a : menue->actions()) {
            if (a->isSeparator()) {
                continue;
            }
            eintraege << a->text();
            if (QString(a->text()).remove(u'&') == QStringLiteral("Einf\u00fcgen")) {
                einfuegen = a;
            }
        }
        QVERIFY2(einfuegen, qPrintable(eintraege.join(u'|')));
        einfuegen->trigger();
        menue->close();

        // No shortcut hints: the field refuses Ctrl+V, Ctrl+A and the like with a beep.
        for (const QString& e : eintraege) {
            QVERIFY2(!e.contains(u'\t'), qPrintable(e));
        }
        QCOMPARE(eintraege.join(u'|').remove(u'&'),
                 QStringLiteral("R\u00fcckg\u00e4ngig|Wiederherstellen|Ausschneiden|Kopieren|"
                                "Einf\u00fcgen|L\u00f6schen|Alles ausw\u00e4hlen"));
        // "Einf\u00fcgen" pastes, unfiltered.
        QCOMPARE(form_->EndkursEdit->text(), QStringLiteral("51 2a"));
        QCOMPARE(protokoll_.beeps, 0);
    }

    void langerEingefuegterTextGanz() {
        // Longer than QLineEdit's default limit of 32767 characters.
        const QString text = QString(99999, u'7') + u'x';
        QApplication::clipboard()->setText(text);
        form_->EndkursEdit->paste();
        QCOMPARE(form_->EndkursEdit->text().size(), 100000);
        form_->GoButton->click();
        QCOMPARE(protokoll_.fehler.size(), 1);
        QCOMPARE(protokoll_.fehler.first(),
                 QStringLiteral("'%1' ist kein g\u00fcltiger Integerwert.").arg(text));
        QCOMPARE(form_->EndkursEdit->text(), text);
    }

    void langeMeldungPasstAufDenBildschirm() {
        Desktop desktop;
        const QString meldung =
            QStringLiteral("'%1' ist kein g\u00fcltiger Integerwert.").arg(QString(100000, u'7'));
        QRect box, bildschirm;
        QString text;
        QTimer::singleShot(0, [&] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(b);
            box = b->geometry();
            bildschirm = b->screen()->availableGeometry();
            text = b->text();
            b->buttons().value(0)->click();
        });
        desktop.Fehlerbox(meldung);
        QCOMPARE(text, meldung);
        QVERIFY2(box.width() <= bildschirm.width(), qPrintable(QString::number(box.width())));
    }

    void bildfehlerNachDemUrteil() {
        QVERIFY(QDir(arbeit_.filePath(QStringLiteral("img"))).removeRecursively());
        form_->EndkursEdit->setText(QStringLiteral("5"));
        uhr_.ticks = 7000;
        form_->GoButton->click();
        QCOMPARE(protokoll_.urteile.size(), 1);
        QCOMPARE(protokoll_.fehler.size(), 1);
        const std::string datei = "img/" + std::to_string(zustand().Veraenderung) + "-";
        QVERIFY2(protokoll_.fehler.first().startsWith(QStringLiteral("Datei img/")),
                 qPrintable(protokoll_.fehler.first()));
        QVERIFY(protokoll_.fehler.first().endsWith(
            QStringLiteral(" kann nicht ge\u00f6ffnet werden.")));
        QVERIFY(protokoll_.fehler.first().contains(ZuQt(zustand().Richtung)));
        // The task on show is the new one: empty field, folded turn, its own start time.
        QVERIFY(form_->EndkursEdit->text().isEmpty());
        QVERIFY(!form_->EndkursEdit->isUndoAvailable());
        QCOMPARE(form_->AktKursLabel->text(), ZuQt(zustand().AktKursText));
        QVERIFY(zustand().Veraenderung != 450);
        QCOMPARE(zustand().StartZeit, 7000u);
    }

    void leeresBildMeldetSichEinmalBeimZeichnen() {
        // Every picture an empty file: the load succeeds, the first paint fails once.
        const QDir img(arbeit_.filePath(QStringLiteral("img")));
        for (const QString& name : img.entryList(QDir::Files)) {
            QFile datei(img.filePath(name));
            QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
        form_->NeuButton->click();
        QVERIFY(protokoll_.fehler.isEmpty());
        form_->Kursbild->repaint();
        QTRY_COMPARE(protokoll_.fehler.size(), 1);
        QVERIFY2(protokoll_.fehler.first().startsWith(QStringLiteral("JPEG-Fehler #")),
                 qPrintable(protokoll_.fehler.first()));
        QVERIFY(protokoll_.fehler.first().endsWith(u'.'));
        // Uncovered again: no second box, and the area shows the window colour.
        const QImage bild = form_->Kursbild->grab().toImage();
        QCoreApplication::processEvents();
        QCOMPARE(protokoll_.fehler.size(), 1);
        const QColor fenster = form_->palette().color(QPalette::Window);
        QCOMPARE(bild.pixelColor(75, 75), fenster);
        QCOMPARE(bild.pixelColor(0, 0), fenster);
        // The next task with a sound picture shows it.
        for (const QString& name : img.entryList(QDir::Files)) {
            QFile::remove(img.filePath(name));
        }
        kopiereBilder();
        form_->NeuButton->click();
        form_->Kursbild->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(protokoll_.fehler.size(), 1);
        QCOMPARE(form_->Kursbild->grab().toImage().pixelColor(2, 2), QColor(Qt::white));
    }

    void startOhneBilderordner() {
        form_.reset();
        QVERIFY(QDir(arbeit_.filePath(QStringLiteral("img"))).removeRecursively());
        form_ = ErzeugeForm1(*uebung_);
        QCOMPARE(protokoll_.fehler.size(), 1);
        QVERIFY(!protokoll_.fensterSichtbarBeimFehler);
        QVERIFY(protokoll_.fehler.first().startsWith(QStringLiteral("Datei img/")));
        QCOMPARE(form_->AktKursLabel->text(), ZuQt(zustand().AktKursText));
        ZeigeForm1(*form_);
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // The design-time picture stays.
        QVERIFY(form_->Kursbild->Picture().Bild());
        QCOMPARE(form_->Kursbild->Picture().Bild()->Breite(), 150);
    }

    void echteBoxen_data() {
        QTest::addColumn<bool>("fehlerbox");
        QTest::addColumn<int>("schliessen"); // key that closes it
        QTest::newRow("Urteil Esc") << false << int(Qt::Key_Escape);
        QTest::newRow("Urteil Enter") << false << int(Qt::Key_Return);
        QTest::newRow("Urteil Leertaste") << false << int(Qt::Key_Space);
        QTest::newRow("Fehler Enter") << true << int(Qt::Key_Return);
    }

    void echteBoxen() {
        QFETCH(bool, fehlerbox);
        QFETCH(int, schliessen);
        Desktop desktop;
        QString titel, text;
        int icon = -1, knoepfe = -1;
        QString knopfText;
        bool modal = false;
        int rolle = -1;
        QString vorgelesen;
        bool ohneSymbol = false;
        // A style that gives dialog buttons icons, as Qt's own does under a window manager
        // without an icon theme.
        QApplication::setStyle(new SymbolKnoepfe);
        const auto zurueck = qScopeGuard([] { QApplication::setStyle(QStringLiteral("Fusion")); });
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            titel = box->windowTitle();
            text = box->text();
            icon = box->icon();
            knoepfe = int(box->buttons().size());
            knopfText = box->buttons().value(0) ? box->buttons().value(0)->text() : QString();
            modal = box->isModal();
            if (QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(box)) {
                rolle = int(zugang->role());
                vorgelesen = zugang->text(QAccessible::Name) + u'|' +
                             zugang->text(QAccessible::Value) + u'|' +
                             zugang->text(QAccessible::Description);
            }
            ohneSymbol = box->buttons().value(0) && box->buttons().value(0)->icon().isNull();
            QVERIFY(box->defaultButton() == box->buttons().value(0));
            QVERIFY(box->escapeButton() == box->buttons().value(0));
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(schliessen));
        });
        const QString nachricht = Urteil(true, 0, "1,000");
        if (fehlerbox) {
            desktop.Fehlerbox(nachricht);
        } else {
            desktop.Urteil(nachricht);
        }
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(titel, Erwartet(form::kTitel));
        // The line break is shown, but read out without a carriage return.
        QCOMPARE(text, QString(nachricht).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QVERIFY2(!vorgelesen.contains(u'\r'), qPrintable(vorgelesen));
        QCOMPARE(icon, fehlerbox ? int(QMessageBox::Critical) : int(QMessageBox::NoIcon));
        QCOMPARE(knoepfe, 1);
        QCOMPARE(knopfText.remove(u'&'), QStringLiteral("OK"));
        QVERIFY(modal);
        QVERIFY(ohneSymbol);
        // Read out as a message box: an alert whose text is the message.
        QCOMPARE(rolle, int(QAccessible::AlertMessage));
        QVERIFY2(vorgelesen.contains(Erwartet(texte::kRichtig)), qPrintable(vorgelesen));
        QTRY_COMPARE(QApplication::focusWidget(), form_->EndkursEdit);
    }

    void boxenNacheinander() {
        // Messages one after another: each box with its own text, sized to it, centred on the
        // screen, read out, and the focus back in the field afterwards.
        Desktop desktop;
        struct Gesehen {
            QString text;
            QSize groesse;
            QPoint mitte;
            QString vorgelesen;
        };
        QList<Gesehen> gesehen;
        const auto zeige = [&](bool fehlerbox, const QString& text, Qt::Key schliessen) {
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(box);
                gesehen << Gesehen{box->text(), box->size(), box->frameGeometry().center(),
                                   zugang ? zugang->text(QAccessible::Value) : QString()};
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, schliessen);
            });
            if (fehlerbox) {
                desktop.Fehlerbox(text);
            } else {
                desktop.Urteil(text);
            }
            QTRY_COMPARE(QApplication::focusWidget(), form_->EndkursEdit);
        };
        const QString kurz = Urteil(true, 0, "1,000");
        const QString lang =
            Urteil(false, 360, "4294967,295") + QStringLiteral(", und noch etwas l\u00e4nger");
        zeige(false, kurz, Qt::Key_Return);
        zeige(false, lang, Qt::Key_Escape);
        zeige(true, QStringLiteral("Datei img/60-rechts.jpg kann nicht ge\u00f6ffnet werden."),
              Qt::Key_Space);
        zeige(false, kurz, Qt::Key_Space);
        zeige(true, QStringLiteral("JPEG-Fehler #42."), Qt::Key_Return);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(gesehen.size(), 5);
        const QStringList texte{kurz, lang, gesehen[2].text, kurz,
                                QStringLiteral("JPEG-Fehler #42.")};
        const QPoint bildschirmMitte = form_->screen()->availableGeometry().center();
        for (qsizetype i = 0; i < gesehen.size(); ++i) {
            const Gesehen& g = gesehen[i];
            // Shown with a plain line feed for CR LF.
            QCOMPARE(g.text,
                     QString(texte[i]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            QVERIFY2(g.vorgelesen.contains(texte[i].section(u'\r', 0, 0)),
                     qPrintable(g.vorgelesen));
            QVERIFY2((g.mitte - bildschirmMitte).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("box %1 centred at %2,%3")
                                    .arg(i)
                                    .arg(g.mitte.x())
                                    .arg(g.mitte.y())));
        }
        // A longer text makes a larger box, a shorter one a smaller box.
        QVERIFY(gesehen[1].groesse.width() > gesehen[0].groesse.width());
        QCOMPARE(gesehen[3].groesse, gesehen[0].groesse);
        QVERIFY(gesehen[4].groesse.width() < gesehen[2].groesse.width());
    }

    void fehlerWaehrendDieFehlerboxOffenIst() {
        // An error that arises while the error box is open (a paint in its event loop) gets a box
        // of its own on top; both close, the first after the second, and the focus comes back.
        Desktop desktop;
        QPointer<QMessageBox> erste, zweite;
        QString textOben;
        bool ersteOffenDarunter = false;
        bool eigeneBox = false;
        QTimer::singleShot(0, [&] {
            erste = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(erste);
            QTimer::singleShot(0, [&] {
                zweite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(zweite);
                textOben = zweite->text();
                ersteOffenDarunter = erste && erste->isVisible();
                eigeneBox = zweite != erste;
                QTest::keyClick(zweite->focusWidget() ? zweite->focusWidget() : zweite.data(),
                                Qt::Key_Return);
            });
            desktop.Fehlerbox(QStringLiteral("zweiter."));
            QCOMPARE(QApplication::activeModalWidget(), erste.data());
            QTest::keyClick(erste->focusWidget() ? erste->focusWidget() : erste.data(),
                            Qt::Key_Return);
        });
        desktop.Fehlerbox(QStringLiteral("erster."));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(eigeneBox);
        QCOMPARE(textOben, QStringLiteral("zweiter."));
        QVERIFY(ersteOffenDarunter);
        QTRY_COMPARE(QApplication::focusWidget(), form_->EndkursEdit);
    }

    void zugaenglichkeit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rolle");
        QTest::addColumn<QString>("gesprochen");
        QTest::newRow("Feld") << "EndkursEdit" << int(QAccessible::EditableText) << "Endkurs";
        QTest::newRow("OK") << "GoButton" << int(QAccessible::Button) << "OK";
        QTest::newRow("Neu") << "NeuButton" << int(QAccessible::Button) << "Neue Aufgabe";
        QTest::newRow("Haken") << "CheckBox1" << int(QAccessible::CheckBox)
                               << "Ver\u00e4nderung auch in Textform anzeigen";
        QTest::newRow("Bild") << "Kursbild" << int(QAccessible::Graphic)
                              << "Bild der Kurs\u00e4nderung";
        QTest::newRow("Label1") << "Label1" << int(QAccessible::StaticText) << "Aktueller Kurs";
        QTest::newRow("Label3") << "Label3" << int(QAccessible::StaticText) << "Endkurs";
    }

    void zugaenglichkeit() {
        QFETCH(QString, name);
        QFETCH(int, rolle);
        QFETCH(QString, gesprochen);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(steuerelement(name));
        QVERIFY(zugang);
        QCOMPARE(int(zugang->role()), rolle);
        QCOMPARE(zugang->text(QAccessible::Name), gesprochen);
    }

    void hauptfensterIstEinRahmen() {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(form_.get());
        QVERIFY(zugang);
        QCOMPARE(int(zugang->role()), int(QAccessible::Window));
        QCOMPARE(zugang->text(QAccessible::Name), Fenstertitel());
    }

    void aufgabeImFeldBeschrieben_data() {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Neue Aufgabe") << "neu";
        QTest::newRow("Urteil") << "urteil";
        QTest::newRow("Bildfehler") << "bildfehler";
    }

    void aufgabeImFeldBeschrieben() {
        // Text labels hidden or not, the picture tells the turn, and the answer field, which keeps
        // the focus, names the whole task on show.
        QFETCH(QString, weg);
        for (int i = 0; i < 3; ++i) {
            if (weg == "neu") {
                form_->NeuButton->click();
            } else {
                if (weg == "bildfehler") {
                    QVERIFY(QDir(arbeit_.filePath(QStringLiteral("img"))).removeRecursively());
                }
                form_->EndkursEdit->setText(QStringLiteral("5"));
                form_->GoButton->click();
            }
            const QString wendung = form_->AndersKurslabel->text();
            QVERIFY(wendung.contains(QStringLiteral(" \u00b0 ")));
            QCOMPARE(QAccessible::queryAccessibleInterface(form_->Kursbild)
                         ->text(QAccessible::Description),
                     wendung);
            QCOMPARE(
                QAccessible::queryAccessibleInterface(form_->AktKursLabel)->text(QAccessible::Name),
                QStringLiteral("Aktueller Kurs ") + ZuQt(zustand().AktKursText));
            QCOMPARE(QAccessible::queryAccessibleInterface(form_->EndkursEdit)
                         ->text(QAccessible::Description),
                     QStringLiteral("Aktueller Kurs %1, Ver\u00e4nderung %2")
                         .arg(ZuQt(zustand().AktKursText), wendung));
        }
        QCOMPARE(protokoll_.fehler.size(), weg == "bildfehler" ? 3 : 0);
        QVERIFY(!form_->AndersKurslabel->isVisible());
    }

    void skalierung() {
        QCOMPARE(SkalierungFuer(96.0), 1.0);
        const double doppelt = SkalierungFuer(192.0);
        QVERIFY2(doppelt > 1.7 && doppelt < 2.3, qPrintable(QString::number(doppelt)));
    }
};

QTEST_MAIN(FensterTest)
#include "FensterTest.moc"
