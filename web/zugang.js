// What the page tells a screen reader: the controls' names and descriptions, and a new task in
// the live region, when the core says so (form/Ansage.h).

const ansage = document.getElementById('ansage');
// Descriptions kept back from a focused control until it loses the focus.
const zurueckgehalten = new Map();

function setzeAttribut(element, name, wert) {
  if (wert) {
    element.setAttribute(name, wert);
  } else {
    element.removeAttribute(name);
  }
}

export function setzeZugang(element, name, beschreibung) {
  setzeAttribut(element, 'aria-label', name);
  if (zurueckgehalten.has(element)) {
    zurueckgehalten.set(element, beschreibung);
  } else {
    setzeAttribut(element, 'aria-description', beschreibung);
  }
}

// Announces a new task. `element`, when given, keeps its description to itself until it loses
// the focus: the focus is back on it from a box just now, and a screen reader would say the task
// with it as well.
export function ankuendigen(text, element) {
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
