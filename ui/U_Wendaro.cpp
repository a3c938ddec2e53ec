#include "ui/U_Wendaro.h"

#include "form/Layout.h"
#include "form/Skalierung.h"
#include "pictures/Kursbilddatei.h"
#include "ui/Ansage.h"
#include "ui/Fehlergrenze.h"
#include "ui/Plattform.h"
#include "ui/Schriften.h"
#include "ui/Tasten.h"
#include "ui/Zeichensatz.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace wendaro {

TForm1* Form1 = nullptr;

namespace {

QRect AlsQRect(const form::Rechteck& r) {
    return {r.links, r.oben, r.breite, r.hoehe};
}

form::Rechteck AlsRechteck(const QRect& r) {
    return {r.left(), r.top(), r.width(), r.height()};
}

// To assistive technology the main window is a frame with its caption, not an anonymous filler.
QAccessibleInterface* zugangFuerForm(const QString&, QObject* objekt) {
    if (auto* form = dynamic_cast<TForm1*>(objekt)) {
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

QString Fenstertitel() {
    return ZuQt(form::kCaption);
}

double SkalierungFuer(double punkteProZoll) {
    // Our window font is not the design's, so its "0" is measured at the design's resolution
    // too rather than taken as the design's figure.
    return form::Skalierungsfaktor(
        NullHoehe(Fensterschrift(form::kFensterschriftPixel)),
        NullHoehe(Fensterschrift(form::Fensterschriftpixel(punkteProZoll))));
}

TForm1::TForm1(Uebung& uebung, QWidget* parent) : QWidget(parent), ablauf_(uebung, *this) {
    static const bool zugangAngemeldet = [] {
        QAccessible::installFactory(zugangFuerForm);
        return true;
    }();
    (void)zugangAngemeldet;
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Fenstertitel());
    setWindowIconText(ZuQt(form::kTitel));
    setAutoFillBackground(true);

    // Qt already scales whole windows by the device pixel ratio; what is left for us is a
    // logical resolution other than the design's, where the window font keeps its points.
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    const double ppi = bildschirm ? bildschirm->logicalDotsPerInchY() : form::kEntwurfsDpi;
    setFont(Fensterschrift(form::Fensterschriftpixel(ppi)));

    // The display's depth is read once; every picture is decoded for it.
    baueLayout(bildschirm ? bildschirm->depth() : 24);
    skalierung_ = SkalierungFuer(ppi);
    skaliere(skalierung_);
    groesse_ = QSize(form::Skaliert(form::kClientBreite, skalierung_),
                     form::Skaliert(form::kClientHoehe, skalierung_));
    setFixedSize(groesse_);

    verbindeEreignisse();

    Sicher([this] { FormCreate(this); });
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::baueLayout(int bildschirmTiefe) {
    auto label = [this](const form::Steuerelement& s) {
        auto* l = new TLabel(this);
        l->setFont(GrosseSchrift(form::kGrosseSchriftPixel, s.schrift == form::Schrift::GrossFett));
        l->move(s.ort.links, s.ort.oben);
        l->SetzeText(ZuQt(s.text));
        return l;
    };
    Label1 = label(form::kLabel1);
    AktKursLabel = label(form::kAktKursLabel);
    Label2 = label(form::kLabel2);
    AndersKurslabel = label(form::kAndersKurslabel);
    Label3 = label(form::kLabel3);
    Kursbild = new TImage(this, bildschirmTiefe);
    EndkursEdit = new TEdit(this);
    GoButton = new TButton(ZuQt(form::kGoButton.text), this);
    NeuButton = new TButton(ZuQt(form::kNeuButton.text), this);
    CheckBox1 = new TCheckBox(ZuQt(form::kCheckBox1.text), this);

    QWidget* const steuerelemente[] = {Label1,    AktKursLabel, Label2,      AndersKurslabel,
                                       Label3,    Kursbild,     EndkursEdit, GoButton,
                                       NeuButton, CheckBox1};
    std::vector<std::pair<int, QWidget*>> tabFolge;
    for (std::size_t i = 0; i < form::kSteuerelemente.size(); ++i) {
        const form::Steuerelement& s = *form::kSteuerelemente[i];
        QWidget* w = steuerelemente[i];
        w->setObjectName(QLatin1String(s.name));
        if (s.art != form::Art::Label) {
            w->setGeometry(AlsQRect(s.ort));
        }
        if (!s.sichtbar) {
            w->hide();
        }
        if (s.tabReihenfolge >= 0) {
            w->setFocusPolicy(Qt::StrongFocus);
            tabFolge.emplace_back(s.tabReihenfolge, w);
        }
    }
    std::sort(tabFolge.begin(), tabFolge.end());
    for (std::size_t i = 1; i < tabFolge.size(); ++i) {
        setTabOrder(tabFolge[i - 1].second, tabFolge[i].second);
    }

    // What a screen reader says of each control.
    Label1->setAccessibleName(QStringLiteral("Aktueller Kurs"));
    Label2->setAccessibleName(QStringLiteral("Ver\u00e4nderung"));
    Label3->setAccessibleName(QStringLiteral("Endkurs"));
    Kursbild->setAccessibleName(QStringLiteral("Bild der Kurs\u00e4nderung"));
    EndkursEdit->setAccessibleName(QStringLiteral("Endkurs"));
    GoButton->setAccessibleName(QStringLiteral("OK"));
    GoButton->setAccessibleDescription(QStringLiteral("Antwort pr\u00fcfen"));
    NeuButton->setAccessibleName(QStringLiteral("Neue Aufgabe"));
    CheckBox1->setAccessibleName(CheckBox1->text());
}

void TForm1::skaliere(double faktor) {
    if (faktor == 1.0) {
        return;
    }
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        w->setGeometry(AlsQRect(form::Skaliert(AlsRechteck(w->geometry()), faktor)));
        if (auto* l = dynamic_cast<TLabel*>(w)) {
            QFont f = l->font();
            f.setPixelSize(form::Skaliert(f.pixelSize(), faktor));
            l->setFont(f);
            l->SetzeText(l->text());
        }
    }
    // The edit field fits its font again.
    EndkursEdit->resize(EndkursEdit->width(), EndkursEdit->sizeHint().height());
}

void TForm1::verbindeEreignisse() {
    connect(GoButton, &QPushButton::clicked, this,
            [this] { Sicher([this] { GoButtonClick(GoButton); }); });
    connect(NeuButton, &QPushButton::clicked, this,
            [this] { Sicher([this] { NeuButtonClick(NeuButton); }); });
    connect(CheckBox1, &QCheckBox::clicked, this,
            [this] { Sicher([this] { CheckBox1Click(CheckBox1); }); });
    EndkursEdit->OnKeyDown = [this](quint16& key, Qt::KeyboardModifiers shift) {
        Sicher([&] { EndkursEditKeyDown(EndkursEdit, key, shift); });
    };
    EndkursEdit->OnKeyPress = [this](char& key) {
        Sicher([&] { EndkursEditKeyPress(EndkursEdit, key); });
    };
}

void TForm1::keyPressEvent(QKeyEvent* e) {
    // Keys reach the window itself only when none of its controls holds the focus.
    QWidget* fokus = QApplication::focusWidget();
    if (fokus && fokus != this) {
        QWidget::keyPressEvent(e);
        return;
    }
    quint16 key = TastenCode(*e);
    const auto shift = e->modifiers();
    Sicher([&] { FormKeyDown(this, key, shift); });
    e->accept();
}

void TForm1::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) {
        return;
    }
    // Dragging never resizes the window, but a window manager that maximises it may give it
    // the whole work area; the controls stay at the top left on the window colour.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(groesse_);
    }
}

void TForm1::FormCreate(QObject*) {
    ablauf_.FormCreate();
}

void TForm1::NeueZahlen() {
    ablauf_.NeueZahlen();
}

void TForm1::NeuButtonClick(QObject*) {
    ablauf_.NeuButtonClick();
}

void TForm1::GoButtonClick(QObject*) {
    ablauf_.GoButtonClick();
}

void TForm1::FormKeyDown(QObject*, quint16& Key, Qt::KeyboardModifiers) {
    ablauf_.FormKeyDown(Key);
}

void TForm1::EndkursEditKeyDown(QObject*, quint16& Key, Qt::KeyboardModifiers) {
    ablauf_.EndkursEditKeyDown(Key);
}

void TForm1::CheckBox1Click(QObject*) {
    ablauf_.CheckBox1Click();
}

void TForm1::EndkursEditKeyPress(QObject*, char& Key) {
    ablauf_.EndkursEditKeyPress(Key);
}

void TForm1::ZeigeUrteil(const std::string& text) {
    AktuelleDialoge().Urteil(ZuQt(text));
}

void TForm1::LeereEndkurs() noexcept {
    // setText, not clear(): a clear can be undone, so the field's undo history would keep every
    // answer of the session.
    EndkursEdit->setText(QString());
}

void TForm1::Piep() {
    MessageBeep();
}

bool TForm1::TextformAngehakt() {
    return CheckBox1->isChecked();
}

void TForm1::ZeigeTextform(bool sichtbar) {
    AndersKurslabel->setVisible(sichtbar);
    Label2->setVisible(sichtbar);
}

void TForm1::BeschreibeAufgabe(const std::string& beschreibung) {
    // The focus stays in the answer field from task to task, so the field itself names the task
    // on show; ui/Ansage.h sees to it that a screen reader also hears each new one.
    EndkursEdit->setAccessibleDescription(ZuQt(beschreibung));
    AufgabeGeaendert(*EndkursEdit);
}

void TForm1::ZeigeAktKurs(const std::string& text) {
    AktKursLabel->SetzeText(ZuQt(text));
    AktKursLabel->setAccessibleName(QStringLiteral("Aktueller Kurs ") + AktKursLabel->text());
}

void TForm1::ZeigeVeraenderung(const std::string& text) {
    AndersKurslabel->SetzeText(ZuQt(text));
    AndersKurslabel->setAccessibleName(QStringLiteral("Ver\u00e4nderung ") +
                                       AndersKurslabel->text());
    // Whoever cannot see the picture still hears the turn, with or without the text labels.
    Kursbild->setAccessibleDescription(AndersKurslabel->text());
}

void TForm1::LadeKursbild(std::int32_t grad, const std::string& richtung) {
    const std::string datei = KursbildDatei(grad, richtung);
    if (datei.empty()) {
        return; // no picture for a pair outside the table
    }
    Kursbild->Picture().LadeDatei(datei);
    Kursbild->update();
}

std::string TForm1::LiesEndkurs() {
    return VonQt(EndkursEdit->text());
}

} // namespace wendaro
