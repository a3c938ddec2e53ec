// What the page tells a screen reader: the controls' names and descriptions, and a new task in
// the live region, said once.

const ansage = document.getElementById('ansage');
// Set once the first task is on show: the field, focused then, says it itself.
let gestartet = false;
// The focus came back from a box to this control, in the page's current turn.
let fokusNachKasten = null;
// Descriptions kept back from a focused control until it loses the focus.
const zurueckgehalten = new Map();

function setzeAttribut(element, name, wert) {
  if (wert) {
    element.setAttribute(name, wert);
  } else {
    element.removeAttribute(name);
  }
}

// The first task is on show: from now on a new one is announced.
export function beginneAnsagen() {
  gestartet = true;
}

// A box closed and gave the focus back to `element`; that holds for the page's current turn.
export function fokusZurueck(element) {
  fokusNachKasten = element;
  setTimeout(() => {
    if (fokusNachKasten === element) {
      fokusNachKasten = null;
    }
  });
}

export function setzeZugang(element, name, beschreibung) {
  setzeAttribut(element, 'aria-label', name);
  if (zurueckgehalten.has(element)) {
    zurueckgehalten.set(element, beschreibung);
  } else {
    setzeAttribut(element, 'aria-description', beschreibung);
  }
}

export function ankuendigen(text) {
  if (!gestartet) {
    return; // the first task: the field says it as it takes the focus
  }
  // After a box the focus is back on its control just now; a screen reader says the control's
  // description with it, and would say the task twice. The announcement says it; the control
  // keeps its description to itself until it loses the focus.
  const element = fokusNachKasten;
  if (element && element.hasAttribute('aria-description')) {
    zurueckgehalten.set(element, element.getAttribute('aria-description'));
    element.removeAttribute('aria-description');
    element.addEventListener(
      'blur',
      () => {
        setzeAttribut(element, 'aria-description', zurueckgehalten.get(element));
        zurueckgehalten.delete(element);
      },
      { once: true },
    );
  }
  // A new node, so that the same text again is news as well.
  const satz = document.createElement('p');
  satz.textContent = text;
  ansage.replaceChildren(satz);
}
