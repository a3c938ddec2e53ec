#include "ui/Steuerelemente.h"

#include "ui/Plattform.h"
#include "ui/Zeichensatz.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <memory>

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

std::string GetippteZeichen(const QKeyEvent& e) {
    const QString text = e.text();
    if (text.isEmpty()) {
        return {};
    }
    const bool enter = e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
    if (enter && (e.modifiers() & Qt::ControlModifier)) {
        // X11 types CR for Ctrl+Enter; the field expects a line feed there.
        return std::string(1, '\n');
    }
    return VonQt(text);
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

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

bool TEdit::zeichenDurchlassen(const std::string& zeichen) {
    bool alle = true;
    for (char c : zeichen) {
        char key = c;
        if (OnKeyPress) {
            OnKeyPress(key);
        }
        if (key == 0) {
            alle = false;
        }
    }
    return alle;
}

void TEdit::keyPressEvent(QKeyEvent* e) {
    quint16 code = TastenCode(*e);
    const std::string zeichen = GetippteZeichen(*e);
    e->accept();

    if (code == 13 && !zeichen.empty()) {
        // Enter's character reaches the field from the event loop, so when the key-down opens
        // a box the character is already dealt with while the box is open.
        auto kopie = std::make_shared<QKeyEvent>(e->type(), e->key(), e->modifiers(), e->text(),
                                                 e->isAutoRepeat(), e->count());
        QPointer<TEdit> feld(this);
        QTimer::singleShot(0, this, [feld, zeichen, kopie] {
            if (feld && feld->zeichenDurchlassen(zeichen)) {
                feld->QLineEdit::keyPressEvent(kopie.get());
            }
        });
        if (OnKeyDown) {
            OnKeyDown(code, e->modifiers());
        }
        return;
    }

    QPointer<TEdit> feld(this);
    if (OnKeyDown) {
        OnKeyDown(code, e->modifiers());
    }
    if (!feld) {
        return;
    }
    if (zeichen.empty() || zeichenDurchlassen(zeichen)) {
        QLineEdit::keyPressEvent(e);
    }
}

void TEdit::inputMethodEvent(QInputMethodEvent* e) {
    // Composed characters are typed characters too.
    if (!e->commitString().isEmpty()) {
        std::string zeichen = VonQt(e->commitString());
        if (!zeichenDurchlassen(zeichen)) {
            QInputMethodEvent ohne(e->preeditString(), e->attributes());
            QLineEdit::inputMethodEvent(&ohne);
            return;
        }
    }
    QLineEdit::inputMethodEvent(e);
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
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    SicherImZeichnen([&] { picture_.Zeichne(painter); });
}

} // namespace wendaro
