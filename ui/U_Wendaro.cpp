#include "ui/U_Wendaro.h"

#include "form/Layout.h"
#include "form/Skalierung.h"
#include "ui/Ansage.h"
#include "ui/Dialoge.h"
#include "ui/Fehlergrenze.h"
#include "ui/Schriften.h"
#include "ui/Tasten.h"
#include "ui/Zeichensatz.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include <cmath>

namespace wendaro {

TForm1* Form1 = nullptr;

namespace {

QRect AlsQRect(const form::Rechteck& r) {
    return {r.links, r.oben, r.breite, r.hoehe};
}

form::Rechteck AlsRechteck(const QRect& r) {
    return {r.left(), r.top(), r.width(), r.height()};
}

// The display's depth, read once; every picture is decoded for it.
int Bildschirmtiefe() {
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    return bildschirm ? bildschirm->depth() : 24;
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

TForm1::TForm1(Uebung& uebung, QWidget* parent)
    : QWidget(parent), ablauf_(uebung, *this, Bildschirmtiefe()) {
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

    baueLayout();
    skalierung_ = SkalierungFuer(ppi);
    skaliere(skalierung_);
    groesse_ = QSize(form::Skaliert(form::kClientBreite, skalierung_),
                     form::Skaliert(form::kClientHoehe, skalierung_));
    setFixedSize(groesse_);

    Sicher([this] { ablauf_.FormCreate(); });
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::baueLayout() {
    QWidget* vorige = nullptr;
    for (std::size_t i = 0; i < form::kSteuerelemente.size(); ++i) {
        const form::Steuerelement& s = form::kSteuerelemente[i];
        QWidget* w = baue(s);
        steuerelemente_[i] = w;
        w->setObjectName(QLatin1String(s.name));
        if (s.art != form::Art::Label) {
            w->setGeometry(AlsQRect(s.ort));
        }
        if (!s.sichtbar) {
            w->hide();
        }
        // The layout lists the focusable controls in their tab order.
        if (s.tabReihenfolge >= 0) {
            w->setFocusPolicy(Qt::StrongFocus);
            if (vorige) {
                setTabOrder(vorige, w);
            }
            vorige = w;
        }
        binde(i, w);
    }
    const auto als = [this](std::size_t id, auto* art) {
        return static_cast<decltype(art)>(steuerelemente_[id]);
    };
    Label1 = als(form::id::Label1, Label1);
    AktKursLabel = als(form::id::AktKursLabel, AktKursLabel);
    Label2 = als(form::id::Label2, Label2);
    AndersKurslabel = als(form::id::AndersKurslabel, AndersKurslabel);
    Label3 = als(form::id::Label3, Label3);
    Kursbild = als(form::id::Kursbild, Kursbild);
    EndkursEdit = als(form::id::EndkursEdit, EndkursEdit);
    GoButton = als(form::id::GoButton, GoButton);
    NeuButton = als(form::id::NeuButton, NeuButton);
    CheckBox1 = als(form::id::CheckBox1, CheckBox1);
}

QWidget* TForm1::baue(const form::Steuerelement& s) {
    switch (s.art) {
    case form::Art::Label: {
        auto* l = new TLabel(this);
        l->setFont(GrosseSchrift(form::kGrosseSchriftPixel, s.schrift == form::Schrift::GrossFett));
        l->move(s.ort.links, s.ort.oben);
        l->SetzeText(ZuQt(s.text));
        return l;
    }
    case form::Art::Bild:
        return new TImage(this, ablauf_.Kursbildhalter());
    case form::Art::Edit:
        return new TEdit(this);
    case form::Art::Button:
        return new TButton(ZuQt(s.text), this);
    case form::Art::CheckBox:
        return new TCheckBox(ZuQt(s.text), this);
    }
    return nullptr;
}

void TForm1::binde(std::size_t index, QWidget* w) {
    // Which control's click runs which step is the core's to say.
    if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
        connect(knopf, &QAbstractButton::clicked, this,
                [this, index] { Sicher([&] { return ablauf_.Klick(index); }); });
    }
    if (auto* feld = dynamic_cast<TEdit*>(w);
        feld && form::kSteuerelemente[index].ereignis == form::Ereignis::Endkurs) {
        feld->OnKeyDown = [this](quint16& key, Qt::KeyboardModifiers) {
            Sicher([&] { return ablauf_.EndkursEditKeyDown(key); });
        };
        feld->OnKeyPress = [this](char& key) { Sicher([&] { ablauf_.EndkursEditKeyPress(key); }); };
    }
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

void TForm1::keyPressEvent(QKeyEvent* e) {
    // Keys reach the window itself only when none of its controls holds the focus.
    QWidget* fokus = QApplication::focusWidget();
    if (fokus && fokus != this) {
        QWidget::keyPressEvent(e);
        return;
    }
    quint16 key = TastenCode(*e);
    Sicher([&] { return ablauf_.FormKeyDown(key); });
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

void TForm1::SetzeText(std::size_t steuerelement, const std::string& text) {
    // A label fits its new text; every other control of ours has it as Qt's property "text".
    QWidget* w = steuerelemente_.at(steuerelement);
    if (auto* label = dynamic_cast<TLabel*>(w)) {
        label->SetzeText(ZuQt(text));
    } else {
        w->setProperty("text", ZuQt(text));
    }
}

void TForm1::LeereText(std::size_t steuerelement) noexcept {
    // setText, not clear(): a clear can be undone, so the field's undo history would keep every
    // answer of the session.
    steuerelemente_[steuerelement]->setProperty("text", QString());
}

std::string TForm1::LiesText(std::size_t steuerelement) {
    return VonQt(steuerelemente_.at(steuerelement)->property("text").toString());
}

void TForm1::Zeige(std::size_t steuerelement, bool sichtbar) {
    steuerelemente_.at(steuerelement)->setVisible(sichtbar);
}

bool TForm1::Angehakt(std::size_t steuerelement) {
    const auto* knopf = qobject_cast<const QAbstractButton*>(steuerelemente_.at(steuerelement));
    return knopf && knopf->isChecked();
}

void TForm1::Neuzeichnen(std::size_t steuerelement) {
    steuerelemente_.at(steuerelement)->update();
}

form::Kasten TForm1::ZeigeKasten(const std::string& text) {
    AktuelleDialoge().Urteil(ZuQt(text));
    return form::Kasten{}; // closed: the handler goes on at once
}

void TForm1::Piep() {
    AktuelleDialoge().Piep();
}

void TForm1::SetzeZugang(std::size_t steuerelement, const form::Zugangstexte& texte) {
    // Each change is news to assistive technology, which Qt sends even for the same text.
    QWidget* w = steuerelemente_.at(steuerelement);
    if (QString name = ZuQt(texte.name); name != w->accessibleName()) {
        w->setAccessibleName(name);
    }
    if (QString beschreibung = ZuQt(texte.beschreibung);
        beschreibung != w->accessibleDescription()) {
        w->setAccessibleDescription(beschreibung);
    }
}

void TForm1::KuendigeAn(std::size_t steuerelement, const std::string& aufgabe) {
    AufgabeGeaendert(steuerelement, ZuQt(aufgabe));
}

} // namespace wendaro
