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

} // namespace wendaro
