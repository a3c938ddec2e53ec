#include "ui/Ansage.h"

#include "form/Ansage.h"
#include "ui/U_Wendaro.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace wendaro {

namespace {

// A notification of the window, outside its tree of controls, named by the task it announces.
class Meldung : public QObject {
public:
    using QObject::QObject;
    QString text;
};

class MeldungZugang : public QAccessibleObject {
public:
    explicit MeldungZugang(Meldung* meldung) : QAccessibleObject(meldung) {}
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text art) const override {
        return art == QAccessible::Name ? static_cast<Meldung*>(object())->text : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

QAccessibleInterface* zugangFuerMeldung(const QString&, QObject* objekt) {
    if (auto* meldung = dynamic_cast<Meldung*>(objekt)) {
        return new MeldungZugang(meldung);
    }
    return nullptr;
}

// Orca speaks a notification as it shows.
void sageAn(QWidget& fenster, const QString& text) {
    static const bool angemeldet = [] {
        QAccessible::installFactory(zugangFuerMeldung);
        return true;
    }();
    (void)angemeldet;
    static QPointer<Meldung> meldung;
    if (!meldung) {
        meldung = new Meldung(&fenster);
    }
    meldung->text = text;
    QAccessibleEvent gezeigt(meldung, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&gezeigt);
}

form::Ansage& ansage() {
    static form::Ansage a;
    return a;
}

QPointer<QWidget> aufgabenfeld; // the control that names the task on show
QString aufgabeImFeld;          // the task on show, as it names it

// Gives the field its description back once it loses the focus, unless a new task gave it one.
class Zurueckgeben : public QObject {
public:
    Zurueckgeben(QWidget& feld, QString beschreibung)
        : QObject(&feld), beschreibung_(std::move(beschreibung)) {
        feld.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) {
            auto* feld = static_cast<QWidget*>(objekt);
            if (feld->accessibleDescription().isEmpty()) {
                feld->setAccessibleDescription(beschreibung_);
            }
            deleteLater();
        }
        return false;
    }

private:
    QString beschreibung_;
};

// Does what form::Ansage decided. After a box Orca reads the field's description only when it
// gets round to the focus event, later than this: the announcement follows once Qt has told of
// the focus.
void fuehreAus(const form::Ansage::Schritt& schritt) {
    QPointer<QWidget> feld = aufgabenfeld;
    if (!schritt.sagen || !feld || !QAccessible::isActive()) {
        return;
    }
    const QString aufgabe = aufgabeImFeld;
    if (schritt.zurueckhalten != form::Ansage::kKeines && Form1) {
        // The control that names the task: its description is the task.
        QWidget& kontrolle = *Form1->Steuerelement(schritt.zurueckhalten);
        kontrolle.setAccessibleDescription(QString());
        new Zurueckgeben(kontrolle, aufgabe);
    }
    if (schritt.nachKasten) {
        QTimer::singleShot(0, feld, [feld, aufgabe] { sageAn(*feld->window(), aufgabe); });
    } else {
        sageAn(*feld->window(), aufgabe);
    }
}

// Waits for the focus to come back to one control after a box.
class Rueckkehr : public QObject {
public:
    void warte(QWidget& kontrolle) {
        if (kontrolle_) {
            kontrolle_->removeEventFilter(this);
        }
        kontrolle_ = &kontrolle;
        kontrolle.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (objekt != kontrolle_ || e->type() != QEvent::FocusIn) {
            return false;
        }
        kontrolle_->removeEventFilter(this);
        kontrolle_ = nullptr;
        fuehreAus(ansage().FokusZurueck());
        return false;
    }

private:
    QPointer<QWidget> kontrolle_;
};

Rueckkehr& rueckkehr() {
    static Rueckkehr r;
    return r;
}

// The control's place in the main window's layout, kKeines for a widget that is none of them.
std::size_t IndexVon(const QWidget& kontrolle) {
    for (std::size_t i = 0; Form1 && i < form::kSteuerelemente.size(); ++i) {
        if (Form1->Steuerelement(i) == &kontrolle) {
            return i;
        }
    }
    return form::Ansage::kKeines;
}

} // namespace

void AufgabeGeaendert(std::size_t feld, const QString& aufgabe) {
    if (!Form1) {
        return;
    }
    aufgabenfeld = Form1->Steuerelement(feld);
    aufgabeImFeld = aufgabe;
    QWidget* fenster = aufgabenfeld->window();
    QWidget* fokus = QApplication::focusWidget();
    const bool hoerbar = fenster->isActiveWindow() && fokus && fokus->window() == fenster;
    fuehreAus(ansage().NeueAufgabe(feld, hoerbar));
}

void FokusNachKasten(QWidget& kontrolle) {
    if (kontrolle.hasFocus()) {
        // The window was active again before the box's loop ended; the handler that opened the
        // box poses the next task, if any, before it returns.
        ansage().KastenZu(IndexVon(kontrolle), true);
        QTimer::singleShot(0, &kontrolle, [] { ansage().RundeVorbei(); });
        return;
    }
    ansage().KastenZu(IndexVon(kontrolle), false);
    rueckkehr().warte(kontrolle);
}

} // namespace wendaro
