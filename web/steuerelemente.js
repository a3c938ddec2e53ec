// The window's controls: those the page carries (written from the core's layout by the build),
// taken over in the layout's order with their clicks; their texts and states, and the picture
// area's canvas. Their keys are tasten.js's.

import { kern, modul, programm, sicher } from './fehlergrenze.js';

export const fensterElement = document.getElementById('fenster');
// Per control in layout order: the element that takes its texts, states and events, and the
// one placed in the window (the same but for the check box, a label around its box).
const elemente = [];
const platziert = [];
const arten = [];
let leinwand = null;
// The controls that take the focus, in tab order.
export const tabFolge = [];

// Takes over the controls of `liste` (the core's layout) from the page, each found by its name,
// and binds their clicks.
export function uebernimmFenster(liste) {
  const art = modul.Art;
  const ereignis = modul.Ereignis;
  for (const [index, s] of liste.entries()) {
    const element = document.getElementById(s.name);
    const aussen = element?.closest('#fenster > *');
    if (!aussen) {
      throw new Error(`Steuerelement ${s.name}: fehlt in der Seite`);
    }
    if (s.tabReihenfolge >= 0) {
      tabFolge.push(element);
    }
    if (s.art === art.Bild) {
      leinwand = element.querySelector('canvas');
    }
    elemente[index] = element;
    platziert[index] = aussen;
    arten[index] = s.art;
    // A click by mouse, or by Space as the browser makes it, runs the control's step.
    if (s.ereignis !== ereignis.Endkurs && s.ereignis !== ereignis.Keines) {
      element.addEventListener('click', () => sicher(() => kern(() => programm.klick(s.ereignis))));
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
export const istBeschriftung = (index) => arten[index] === modul.Art.Label;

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
    kern(() => programm.zeichne());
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
