#include "ui/Tasten.h"

#include "ui/Zeichensatz.h"

#include <QKeyEvent>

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

form::Taste AlsTaste(const QKeyEvent& e) {
    const int key = e.key();
    // Only Ctrl, Alt and Meta count: Shift, the keypad and the layout group change which
    // character a key gives, not whether it types.
    const Qt::KeyboardModifiers mods = e.modifiers();
    form::Taste taste;
    taste.strg = mods & Qt::ControlModifier;
    taste.alt = mods & Qt::AltModifier;
    taste.meta = mods & Qt::MetaModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        taste.art = form::Tastenart::Enter;
        return taste;
    case Qt::Key_Backspace:
        taste.art = form::Tastenart::Ruecktaste;
        return taste;
    case Qt::Key_Escape:
        taste.art = form::Tastenart::Escape;
        return taste;
    case Qt::Key_Space:
        taste.art = form::Tastenart::Leertaste;
        return taste;
    default:
        break;
    }
    // Qt's codes from Escape up: Tab, Delete, Insert, arrows, Home, End, pages, F1 and up, the
    // modifiers alone, dead keys (their characters come composed, as input method text).
    if (key >= Qt::Key_Escape) {
        taste.art = form::Tastenart::Ohne;
        return taste;
    }
    taste.art = form::Tastenart::Zeichen;
    // The window system's text counts only for the layout's own characters: with Ctrl, X11 hands
    // over a control character or a legacy terminal code. The key's own character is its code,
    // a letter's capital.
    const auto code = static_cast<char32_t>(key);
    taste.zeichen = VonQt(taste.strg ? QString::fromUcs4(&code, 1) : e.text());
    return taste;
}

} // namespace wendaro
