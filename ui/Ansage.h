#pragma once

// How a screen reader hears of a new task. The answer field names the task on show in its
// accessible description, which Orca speaks when the field gains the focus, and only then: Qt
// hands a changed description to AT-SPI without its text, and Orca says nothing of it.
//
// After a verdict Orca says the window, then the field, each a while after its event came. A key
// pressed in between (the next answer, typed at once) makes Orca take the focused field as its
// place without a word; the field's focus event is then no news to it, and the task goes unsaid.
// No focus event the program could add helps: Orca drops a focus event that a newer one follows.
// So a new task that came while a box was open is announced as a notification, which Orca speaks
// whatever has the focus, once the focus is back; the field then keeps its description to itself
// until it loses the focus, so that Orca does not name the task twice. A new task posed while
// the window is active, by "Neue Aufgabe", is announced at once: the button keeps the focus.

class QString;
class QWidget;

namespace wendaro {

// The task on show changed; `feld`, the answer field, names it in its accessible description as
// `aufgabe`.
void AufgabeGeaendert(QWidget& feld, const QString& aufgabe);

// A box closed: `kontrolle` held the focus before it and gets it back once its window is active
// again. Call before the window is activated.
void FokusNachKasten(QWidget& kontrolle);

} // namespace wendaro
