// The window's controls: those the page carries (written from the core's layout by the build, in
// its order), taken over with their clicks; their texts and states, and the picture area's
// canvas. Their keys are tasten.js's.

import { kern, sicher } from './fehlergrenze.js';

export const fensterElement = document.getElementById('fenster');
// Per control in layout order: the one placed in the window, and the element that takes its
// texts, states and events (the same but for the check box, a label around its box).
const platziert = [...fensterElement.children];
const elemente = platziert.map((aussen) => (aussen.id ? aussen : aussen.querySelector('[id]')));
const leinwand = fensterElement.querySelector('.bild canvas');
// The controls that take the focus, in tab order (the layout's, which is its creation order).
export const tabFolge = elemente.filter((e) => e.matches('input, button') && e.tabIndex >= 0);
// The control that has the focus as the window opens.
export const ersteKontrolle = fensterElement.querySelector('[autofocus]');

// Binds each control's click: by mouse, or by Space as the browser makes it. Which of them runs
// a step is the core's to say.
export function uebernimmFenster() {
  for (const [index, element] of elemente.entries()) {
    if (element.matches('input[type=checkbox], button')) {
      element.addEventListener('click', () => sicher(() => kern.klick(index)));
    }
  }
  // A click on the window's ground, a label or the picture leaves the focus where it is, as a
  // click on the desktop's window does.
  fensterElement.addEventListener('mousedown', (e) => {
    if (!tabFolge.some((el) => el === e.target || platziert[elemente.indexOf(el)]?.contains(e.target))) {
      e.preventDefault();
    }
  });
}

// The element of control `index` (its index in the core's layout) that takes its texts, states
// and events, and the index of such an element (-1 for another).
export const element = (index) => elemente[index];
export const indexVon = (element) => elemente.indexOf(element);

// Control `index` is a label: plain text, which a screen reader reads as it stands.
export const istBeschriftung = (index) => platziert[index].classList.contains('beschriftung');

// ---- Texts and states ----------------------------------------------------------------------

export function setzeText(index, text) {
  platziert[index].textContent = text;
}

export const liesText = (index) => elemente[index].value;

export function leereText(index) {
  elemente[index].value = '';
}

export function zeige(index, sichtbar) {
  platziert[index].hidden = !sichtbar;
}

export const angehakt = (index) => elemente[index].checked;

// ---- The picture area ----------------------------------------------------------------------

let zeichnenAngefragt = false;

// The picture changed: the core draws it in the next frame, once however often it changed.
export function bildGeaendert() {
  if (zeichnenAngefragt) {
    return;
  }
  zeichnenAngefragt = true;
  requestAnimationFrame(() => {
    zeichnenAngefragt = false;
    kern.zeichne();
  });
}

export function zeichneBild(breite, hoehe, rgba) {
  // The bitmap at its own pixel size from the area's top left; the area clips the rest and
  // shows the window's colour where the picture does not reach.
  leinwand.width = breite;
  leinwand.height = hoehe;
  leinwand.style.width = `${breite}px`;
  leinwand.style.height = `${hoehe}px`;
  if (breite > 0 && hoehe > 0) {
    const pixel = new ImageData(new Uint8ClampedArray(rgba), breite, hoehe);
    leinwand.getContext('2d').putImageData(pixel, 0, 0);
  }
}
