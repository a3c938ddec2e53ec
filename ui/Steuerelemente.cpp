#include "ui/Steuerelemente.h"

#include "ui/Plattform.h"
#include "ui/Zeichensatz.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTimer>

#include <limits>

namespace wendaro {

quint16 TastenCode(const QKeyEvent& e) {
    const int key = e.key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    default:
        break;
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        return static_cast<quint16>(key); // same codes as the characters
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return static_cast<quint16>(112 + (key - Qt::Key_F1));
    }
    return 0;
}

namespace {

// What a row of the key table makes a key type.
enum Tippt : int {
    kNichts = -1, // no character: the key only edits, moves or is a shortcut
    kText = -2,   // the character of the keyboard layout, as the window system reports it
    kSteuer = -3, // the control character of Ctrl with @, A to Z, [, \, ], ^ or _ (key - 0x40)
};

struct Tastenzeile {
    int von, bis;                // Qt key codes, both included
    Qt::KeyboardModifiers maske; // the modifiers the row looks at ...
    Qt::KeyboardModifiers wert;  // ... and how they must be held
    int tippt;                   // a character, or one of Tippt
};

constexpr Qt::KeyboardModifiers kKeine{};
constexpr Qt::KeyboardModifiers kStrg{Qt::ControlModifier};
constexpr int kAlle = 0;
constexpr int kLetzte = 0x7fffffff;

// Which character a key types, by key and modifiers; the first row that fits decides. The text
// the window system attaches to a key is used only for the layout's own characters: X11 gives
// Delete (every combination) 0x7F, Ctrl+Enter 13, Ctrl+Backspace 8, Ctrl+Space 0, Ctrl+2 to
// Ctrl+8 legacy terminal codes, and Alt+letter the letter, none of which a person types there.
const Tastenzeile kTastentabelle[] = {
    // Alt and Meta make shortcuts, not characters.
    {kAlle, kLetzte, Qt::AltModifier, Qt::AltModifier, kNichts},
    {kAlle, kLetzte, Qt::MetaModifier, Qt::MetaModifier, kNichts},
    {Qt::Key_Return, Qt::Key_Enter, kStrg, kStrg, '\n'},
    {Qt::Key_Return, Qt::Key_Enter, kKeine, kKeine, '\r'},
    {Qt::Key_Backspace, Qt::Key_Backspace, kStrg, kStrg, 0x7f},
    {Qt::Key_Backspace, Qt::Key_Backspace, kKeine, kKeine, '\b'},
    {Qt::Key_Escape, Qt::Key_Escape, kKeine, kKeine, 0x1b},
    {Qt::Key_Space, Qt::Key_Space, kKeine, kKeine, ' '},
    {Qt::Key_At, Qt::Key_Underscore, kStrg, kStrg, kSteuer},
    // Ctrl with a digit or any other sign types nothing.
    {kAlle, kLetzte, kStrg, kStrg, kNichts},
    // Qt's codes from Escape up: Tab, Delete, Insert, arrows, Home, End, pages, F1 and up, the
    // modifiers alone, dead keys (their characters come composed, as input method text).
    {Qt::Key_Escape, kLetzte, kKeine, kKeine, kNichts},
    // Letters, digits, signs, the keypad's digits and signs.
    {kAlle, kLetzte, kKeine, kKeine, kText},
};

// Characters that go into the field as text; control characters do not.
bool druckbar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u != 0x7f;
}

} // namespace

std::string GetippteZeichen(const QKeyEvent& e) {
    const int key = e.key();
    // The keypad and the layout group change which key it is, not whether it types.
    const Qt::KeyboardModifiers mods =
        e.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    for (const Tastenzeile& zeile : kTastentabelle) {
        if (key < zeile.von || key > zeile.bis || (mods & zeile.maske) != zeile.wert) {
            continue;
        }
        switch (zeile.tippt) {
        case kNichts:
            return {};
        case kText:
            return VonQt(e.text());
        case kSteuer:
            return std::string(1, static_cast<char>(key - Qt::Key_At));
        default:
            return std::string(1, static_cast<char>(zeile.tippt));
        }
    }
    return {};
}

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
        if (c == '\b') {
            backspace();
        } else if (druckbar(c)) {
            insert(ZuQt(std::string(1, c)));
        }
        // Other control characters, the line feed among them, add nothing to one line.
    }
}

void TEdit::keyPressEvent(QKeyEvent* e) {
    quint16 code = TastenCode(*e);
    const std::string zeichen = GetippteZeichen(*e);
    QPointer<TEdit> feld(this);

    if (code == 13 && !zeichen.empty()) {
        // Enter's character reaches the field from the event loop, so when the key-down opens
        // a box the character is already dealt with while the box is open.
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
        if (druckbar(c)) {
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
        // A focused button takes Enter as a click, but not with Shift, Ctrl or Alt held.
        const auto halten = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        if (!(e->modifiers() & halten)) {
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

TImage::TImage(QWidget* parent) : QWidget(parent) {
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
    SicherImZeichnen([&] { bild = picture_.Zeichne(painter); });
    for (const QRect& rest : QRegion(rect()) - bild) {
        painter.fillRect(rest, palette().brush(QPalette::Window));
    }
}

} // namespace wendaro
