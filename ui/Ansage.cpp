#include "ui/Ansage.h"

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

QPointer<QWidget> aufgabenfeld;
QString aufgabeImFeld;          // the task on show, as the field describes it
int aufgaben = 0;               // new tasks so far
bool fokusSchonZurueck = false; // the focus came back while the box closed; the task comes next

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

// The focus is back on `kontrolle` after a box, and the task is new: announced once Qt has told
// of the focus. Orca reads the field's description only when it gets round to that focus event,
// later than this: the field keeps it to itself meanwhile, or Orca would name the task twice.
void sageNachKasten(QWidget& kontrolle) {
    QPointer<QWidget> feld = aufgabenfeld;
    if (!feld || !QAccessible::isActive()) {
        return;
    }
    const QString aufgabe = aufgabeImFeld;
    if (&kontrolle == feld) {
        feld->setAccessibleDescription(QString());
        new Zurueckgeben(*feld, aufgabe);
    }
    QTimer::singleShot(0, feld, [feld, aufgabe] { sageAn(*feld->window(), aufgabe); });
}

// Waits for the focus to come back to one control after a box.
class Rueckkehr : public QObject {
public:
    void warte(QWidget& kontrolle) {
        if (kontrolle_) {
            kontrolle_->removeEventFilter(this);
        }
        kontrolle_ = &kontrolle;
        aufgabenVorher_ = aufgaben;
        kontrolle.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (objekt != kontrolle_ || e->type() != QEvent::FocusIn) {
            return false;
        }
        QWidget* kontrolle = kontrolle_;
        kontrolle->removeEventFilter(this);
        kontrolle_ = nullptr;
        if (aufgaben != aufgabenVorher_) {
            sageNachKasten(*kontrolle);
        }
        return false;
    }

private:
    QPointer<QWidget> kontrolle_;
    int aufgabenVorher_ = 0;
};

Rueckkehr& rueckkehr() {
    static Rueckkehr r;
    return r;
}

} // namespace

void AufgabeGeaendert(QWidget& feld, const QString& aufgabe) {
    aufgabenfeld = &feld;
    aufgabeImFeld = aufgabe;
    ++aufgaben;
    QWidget* fenster = feld.window();
    QWidget* fokus = QApplication::focusWidget();
    if (fokusSchonZurueck && fokus) {
        fokusSchonZurueck = false;
        sageNachKasten(*fokus);
    } else if (QAccessible::isActive() && fenster->isActiveWindow() && fokus &&
               fokus->window() == fenster) {
        sageAn(*fenster, aufgabe);
    }
    // Otherwise a box is open: the task is told when the focus is back.
}

void FokusNachKasten(QWidget& kontrolle) {
    if (kontrolle.hasFocus()) {
        // The window was active again before the box's loop ended; the handler that opened the
        // box poses the next task, if any, before it returns.
        fokusSchonZurueck = true;
        QTimer::singleShot(0, &kontrolle, [] { fokusSchonZurueck = false; });
        return;
    }
    rueckkehr().warte(kontrolle);
}

} // namespace wendaro
