#pragma once

// How a screen reader hears of a new task. The answer field names the task on show in its
// accessible description, which Orca speaks when the field gains the focus, and only then: Qt
// hands a changed description to AT-SPI without its text, and Orca says nothing of it.
//
// After a verdict Orca says the window, then the field, each a while after its event came. A key
// pressed in between (the next answer, typed at once) makes Orca take the focused field as its
// place without a word; the field's focus event is then no news to it, and the task goes unsaid.
// No focus event the program could add helps: Orca drops a focus event that a newer one follows.
// So a new task is announced as a notification, which Orca speaks whatever has the focus, when
// form::Ansage says so: at once, or once the focus is back from a box, with the field keeping its
// description to itself meanwhile.

#include <cstddef>

class QString;
class QWidget;

namespace wendaro {

// The task on show changed; control `feld` of the main window (Form1) names it in its accessible
// description as `aufgabe`.
void AufgabeGeaendert(std::size_t feld, const QString& aufgabe);

// A box closed: `kontrolle` held the focus before it and gets it back once its window is active
// again. Call before the window is activated.
void FokusNachKasten(QWidget& kontrolle);

} // namespace wendaro
