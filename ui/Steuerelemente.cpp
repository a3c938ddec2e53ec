#include "ui/Steuerelemente.h"

#include "form/Regeln.h"
#include "form/Tasten.h"
#include "ui/Fehlergrenze.h"
#include "ui/QtBild.h"
#include "ui/Tasten.h"
#include "ui/Zeichensatz.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTimer>

#include <limits>

namespace wendaro {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
}

void TLabel::SetzeText(const QString& text) {
    setText(text);
    const QPoint links = pos();
    resize(sizeHint());
    move(links);
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // The field has no length limit; QLineEdit's default would cut pasted text at 32767.
    setMaxLength(std::numeric_limits<int>::max());
}

std::string TEdit::filtere(const std::string& zeichen) {
    std::string durch;
    for (char c : zeichen) {
        char key = c;
        if (OnKeyPress) {
            OnKeyPress(key);
        }
        if (key != 0) {
            durch += key;
        }
    }
    return durch;
}

void TEdit::tippe(const std::string& zeichen) {
    for (char c : zeichen) {
        switch (form::WirkungImFeld(c)) {
        case form::Wirkung::Loeschen:
            backspace();
            break;
        case form::Wirkung::Einfuegen:
            insert(ZuQt(std::string(1, c)));
            break;
        case form::Wirkung::Keine:
            break;
        }
    }
}

void TEdit::keyPressEvent(QKeyEvent* e) {
    quint16 code = TastenCode(*e);
    const std::string zeichen = form::GetippteZeichen(AlsTaste(*e));
    QPointer<TEdit> feld(this);

    if (form::ZeichenWartetAufKasten(code) && !zeichen.empty()) {
        // The character reaches the field from the event loop, so when the key-down opens a box
        // it is dealt with while the box is open.
        e->accept();
        QTimer::singleShot(0, this, [feld, zeichen] {
            if (feld) {
                feld->tippe(feld->filtere(zeichen));
            }
        });
        if (OnKeyDown) {
            OnKeyDown(code, e->modifiers());
        }
        return;
    }

    if (OnKeyDown) {
        OnKeyDown(code, e->modifiers());
    }
    if (!feld) {
        return;
    }
    if (!zeichen.empty()) {
        e->accept();
        tippe(filtere(zeichen));
        return;
    }
    // A key without a character edits or moves as QLineEdit makes it, but never inserts the
    // text the window system attached to it (Alt+A would type "a").
    QKeyEvent ohneText(e->type(), e->key(), e->modifiers(), e->nativeScanCode(),
                       e->nativeVirtualKey(), e->nativeModifiers(), QString(), e->isAutoRepeat(),
                       e->count(), e->device());
    QLineEdit::keyPressEvent(&ohneText);
    e->setAccepted(ohneText.isAccepted());
}

void TEdit::inputMethodEvent(QInputMethodEvent* e) {
    // Composed characters are typed characters too.
    if (e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    QString durch;
    for (char c : filtere(VonQt(e->commitString()))) {
        if (form::WirkungImFeld(c) == form::Wirkung::Einfuegen) {
            durch += ZuQt(std::string(1, c));
        }
    }
    QInputMethodEvent gefiltert(e->preeditString(), e->attributes());
    gefiltert.setCommitString(durch, e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&gefiltert);
}

void TEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // The whole text is selected whenever the field is entered other than by the mouse.
    switch (e->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        selectAll();
        break;
    default:
        break;
    }
}

TButton::TButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAutoDefault(false);
    setDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        const auto m = e->modifiers();
        if (form::EnterKlickt(form::Art::Button, m & Qt::ShiftModifier, m & Qt::ControlModifier,
                              m & Qt::AltModifier)) {
            click();
        }
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
}

TCheckBox::TCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

namespace {

// The picture area is a picture to assistive technology, not an empty client area.
class TImageZugang : public QAccessibleWidget {
public:
    explicit TImageZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
};

QAccessibleInterface* zugangFuer(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("wendaro::TImage") && objekt && objekt->isWidgetType()) {
        return new TImageZugang(static_cast<QWidget*>(objekt));
    }
    return nullptr;
}

} // namespace

TImage::TImage(QWidget* parent, Bildhalter& picture) : QWidget(parent), picture_(picture) {
    static const bool angemeldet = [] {
        QAccessible::installFactory(zugangFuer);
        return true;
    }();
    (void)angemeldet;
    setFocusPolicy(Qt::NoFocus);
    // The area paints its own window colour where the picture leaves it uncovered, so Qt need
    // not fill the window background beneath a picture that covers it all.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect bild;
    SicherImZeichnen([&] { bild = ZeichneBitmap(painter, picture_.ZuZeichnen()); });
    for (const QRect& rest : QRegion(rect()) - bild) {
        painter.fillRect(rest, palette().brush(QPalette::Window));
    }
}

} // namespace wendaro
