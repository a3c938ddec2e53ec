#include "ui/U_Wendaro.h"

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
#include <QScopeGuard>
#include <QScreen>

#include <cmath>

namespace wendaro {

TForm1* Form1 = nullptr;

namespace {

constexpr int kClientBreite = 370;
constexpr int kClientHoehe = 332;

int gerundet(double wert) {
    return static_cast<int>(std::lround(wert));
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
    return QStringLiteral("Wendaro \u2013 Kurstraining f\u00fcr Piloten, vom Wendaro-Team");
}

double SkalierungFuer(double punkteProZoll) {
    const int entwurf = NullHoehe(Fensterschrift(11));
    const int hier = NullHoehe(Fensterschrift(gerundet(11.0 * punkteProZoll / 96.0)));
    if (entwurf <= 0 || hier == entwurf) {
        return 1.0;
    }
    return static_cast<double>(hier) / entwurf;
}

TForm1::TForm1(Uebung& uebung, QWidget* parent) : QWidget(parent), uebung_(uebung) {
    static const bool zugangAngemeldet = [] {
        QAccessible::installFactory(zugangFuerForm);
        return true;
    }();
    (void)zugangAngemeldet;
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Fenstertitel());
    setWindowIconText(QStringLiteral("Wendaro"));
    setAutoFillBackground(true);

    // Qt already scales whole windows by the device pixel ratio; what is left for us is a
    // logical resolution other than the design's, where the window font keeps its points.
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    const double ppi = bildschirm ? bildschirm->logicalDotsPerInchY() : 96.0;
    setFont(Fensterschrift(gerundet(11.0 * ppi / 96.0)));

    baueLayout();
    skalierung_ = SkalierungFuer(ppi);
    skaliere(skalierung_);
    groesse_ = QSize(gerundet(kClientBreite * skalierung_), gerundet(kClientHoehe * skalierung_));
    setFixedSize(groesse_);

    verbindeEreignisse();

    Sicher([this] { FormCreate(this); });
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::baueLayout() {
    auto label = [this](const char* name, const QString& text, int x, int y, bool fett) {
        auto* l = new TLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setFont(GrosseSchrift(19, fett));
        l->move(x, y);
        l->SetzeText(text);
        return l;
    };
    Label1 = label("Label1", QStringLiteral("Aktueller Kurs:"), 80, 8, false);
    AktKursLabel = label("AktKursLabel", QStringLiteral("030"), 208, 8, true);
    Label2 = label("Label2", QStringLiteral("Ver\u00e4nderung:"), 248, 72, false);
    Label2->hide();
    AndersKurslabel = label("AndersKurslabel", QStringLiteral("90 \u00b0 rechts"), 256, 104, true);
    AndersKurslabel->hide();
    Label3 = label("Label3", QStringLiteral("Endkurs:"), 48, 200, false);

    Kursbild = new TImage(this);
    Kursbild->setObjectName(QStringLiteral("Kursbild"));
    Kursbild->setGeometry(88, 40, 150, 150);

    EndkursEdit = new TEdit(this);
    EndkursEdit->setObjectName(QStringLiteral("EndkursEdit"));
    EndkursEdit->setGeometry(136, 200, 121, 21);

    GoButton = new TButton(QStringLiteral("OK"), this);
    GoButton->setObjectName(QStringLiteral("GoButton"));
    GoButton->setGeometry(136, 232, 75, 25);

    NeuButton = new TButton(QStringLiteral("Neue Aufgabe"), this);
    NeuButton->setObjectName(QStringLiteral("NeuButton"));
    NeuButton->setGeometry(136, 264, 75, 25);

    CheckBox1 = new TCheckBox(QStringLiteral("Ver\u00e4nderung auch in Textform anzeigen"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(88, 296, 217, 17);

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

    for (QWidget* w : {static_cast<QWidget*>(EndkursEdit), static_cast<QWidget*>(GoButton),
                       static_cast<QWidget*>(NeuButton), static_cast<QWidget*>(CheckBox1)}) {
        w->setFocusPolicy(Qt::StrongFocus);
    }
    setTabOrder(EndkursEdit, GoButton);
    setTabOrder(GoButton, NeuButton);
    setTabOrder(NeuButton, CheckBox1);
}

void TForm1::skaliere(double faktor) {
    if (faktor == 1.0) {
        return;
    }
    auto mal = [faktor](int wert) { return gerundet(wert * faktor); };
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = w->geometry();
        w->setGeometry(QRect(QPoint(mal(r.left()), mal(r.top())),
                             QPoint(mal(r.right() + 1) - 1, mal(r.bottom() + 1) - 1)));
        if (auto* l = dynamic_cast<TLabel*>(w)) {
            QFont f = l->font();
            f.setPixelSize(mal(f.pixelSize()));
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
    uebung_.Randomize();
    NeueZahlen();
}

void TForm1::NeueZahlen() {
    try {
        uebung_.NeueZahlen(*this);
    } catch (...) {
        // The texts of the new task are on show even when its picture failed.
        BeschreibeAufgabe();
        throw;
    }
    BeschreibeAufgabe();
}

void TForm1::BeschreibeAufgabe() {
    // The focus stays in the answer field from task to task, so the field itself names the task
    // on show; a screen reader speaks a changed description of the focused control.
    EndkursEdit->setAccessibleDescription(
        QStringLiteral("Aktueller Kurs %1, Ver\u00e4nderung %2")
            .arg(AktKursLabel->text(), Kursbild->accessibleDescription()));
    AufgabeGeaendert(*EndkursEdit);
}

void TForm1::NeuButtonClick(QObject*) {
    NeueZahlen();
}

void TForm1::GoButtonClick(QObject*) {
    const std::string urteil = uebung_.PruefeAntwort(*this);
    AktuelleDialoge().Urteil(ZuQt(urteil));
    // The task on show is new even when its picture failed: it gets an empty field either way.
    // setText, not clear(): a clear can be undone, so the field's undo history would keep every
    // answer of the session.
    const auto leeren = qScopeGuard([this] { EndkursEdit->setText(QString()); });
    NeueZahlen();
}

void TForm1::FormKeyDown(QObject* Sender, quint16& Key, Qt::KeyboardModifiers Shift) {
    EndkursEditKeyDown(Sender, Key, Shift);
}

void TForm1::EndkursEditKeyDown(QObject* Sender, quint16& Key, Qt::KeyboardModifiers) {
    if (Key == 13) {
        GoButtonClick(Sender);
    }
}

void TForm1::CheckBox1Click(QObject*) {
    const bool an = CheckBox1->isChecked();
    AndersKurslabel->setVisible(an);
    Label2->setVisible(an);
}

void TForm1::EndkursEditKeyPress(QObject*, char& Key) {
    const bool erlaubt = Key == 8 || Key == 10 || (Key >= '0' && Key <= '9');
    if (!erlaubt) {
        MessageBeep();
        Key = 0;
    }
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
