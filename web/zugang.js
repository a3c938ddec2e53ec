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

// While the core starts, the control that has the focus from the page's start keeps its
// description to itself: a screen reader says a description that changes on the focused control,
// and it would say each the start passes through, the layout's own task as well. Let go once the
// first task is posed, with the description then.
export function halteZurueck(element) {
  zurueckgehalten.set(element, element.getAttribute('aria-description'));
  element.removeAttribute('aria-description');
}

export function lassLos(element) {
  if (zurueckgehalten.has(element)) {
    setzeAttribut(element, 'aria-description', zurueckgehalten.get(element));
    zurueckgehalten.delete(element);
  }
}

// `element` gets its description back once the focus goes to another control of the page. Not
// while a box has it: when the focus comes back from the box, the description would be of the
// task just answered, said before the next one.
function lassLosBeimVerlassen(element) {
  element.addEventListener(
    'blur',
    (e) => {
      if (e.relatedTarget instanceof Element && e.relatedTarget.closest('dialog')) {
        lassLosBeimVerlassen(element);
      } else {
        lassLos(element);
      }
    },
    { once: true },
  );
}

// After a box the task is told a moment after the focus is back: a screen reader first says where
// the focus went, which would cut the task short, and Orca drops an announcement still waiting to
// be said when a key comes, as it does when the answer is begun at once.
const NACH_KASTEN_MS = 250;
let ausstehend = 0;

// Announces a new task. `element`, when given, keeps its description to itself until it loses
// the focus: the focus is back on it from a box just now, and a screen reader would say the task
// with it as well. `nachKasten`: the focus has just come back from a box, wherever it went.
export function ankuendigen(text, element, nachKasten) {
  clearTimeout(ausstehend);
  if (element && element.hasAttribute('aria-description')) {
    halteZurueck(element);
    lassLosBeimVerlassen(element);
  }
  // A new node, so that the same text again is news as well.
  const satz = document.createElement('p');
  satz.textContent = text;
  if (nachKasten) {
    // Emptied at once: the page comes back into the accessibility tree as the box goes, and the
    // last task in it would be news again.
    ansage.replaceChildren();
    ausstehend = setTimeout(() => ansage.replaceChildren(satz), NACH_KASTEN_MS);
  } else {
    ansage.replaceChildren(satz);
  }
}
