// The window's controls: built from the core's layout in one loop, with their texts, states and
// clicks, and the picture area's canvas. Their keys are tasten.js's.

import { kern, modul, programm, sicher } from './fehlergrenze.js';
import { alsText } from './zeichensatz.js';

export const fensterElement = document.getElementById('fenster');
// Per control in layout order: the element that takes its texts, states and events, and the
// one placed in the window (the same but for the check box, a label around its box).
const elemente = [];
const platziert = [];
const arten = [];
let leinwand = null;
// The controls that take the focus, in tab order.
export const tabFolge = [];

function schriftFuer(fenster, schrift) {
  const familie = `"${alsText(fenster.schriftart)}", var(--ersatzschrift)`;
  const s = modul.Schrift;
  if (schrift === s.Gross || schrift === s.GrossFett) {
    return {
      familie,
      pixel: fenster.grosseSchriftPixel,
      fett: schrift === s.GrossFett,
    };
  }
  return schrift === s.Fenster ? { familie, pixel: fenster.fensterschriftPixel, fett: false } : null;
}

function baue(fenster, s, index) {
  const art = modul.Art;
  let element;
  let aussen;
  switch (s.art) {
    case art.Label:
      element = aussen = document.createElement('div');
      element.className = 'beschriftung';
      element.textContent = alsText(s.text);
      break;
    case art.Bild:
      element = aussen = document.createElement('div');
      element.className = 'bild';
      element.setAttribute('role', 'img');
      leinwand = document.createElement('canvas');
      leinwand.width = 0;
      leinwand.height = 0;
      element.append(leinwand);
      break;
    case art.Edit:
      element = aussen = document.createElement('input');
      element.type = 'text';
      element.className = 'feld';
      element.value = alsText(s.text);
      // A number field to a phone's keyboard; nothing is completed or corrected.
      element.inputMode = 'numeric';
      // The keypad's Enter says "Los" and submits, as Enter does.
      element.enterKeyHint = 'go';
      element.autocomplete = 'off';
      element.spellcheck = false;
      element.setAttribute('autocapitalize', 'off');
      element.setAttribute('autocorrect', 'off');
      break;
    case art.Button:
      element = aussen = document.createElement('button');
      element.type = 'button';
      element.className = 'knopf';
      element.textContent = alsText(s.text);
      break;
    case art.CheckBox: {
      aussen = document.createElement('label');
      aussen.className = 'wahl';
      element = document.createElement('input');
      element.type = 'checkbox';
      const text = document.createElement('span');
      text.textContent = alsText(s.text);
      aussen.append(element, text);
      break;
    }
    default:
      throw new Error(`Steuerelement ${s.name}: unbekannte Art`);
  }
  element.id = s.name;
  aussen.style.left = `${s.links}px`;
  aussen.style.top = `${s.oben}px`;
  // A label fits its text; everything else has the layout's size.
  if (s.art !== art.Label) {
    aussen.style.width = `${s.breite}px`;
    aussen.style.height = `${s.hoehe}px`;
  }
  const schrift = schriftFuer(fenster, s.schrift);
  if (schrift) {
    aussen.style.fontFamily = schrift.familie;
    aussen.style.fontSize = `${schrift.pixel}px`;
    aussen.style.fontWeight = schrift.fett ? 'bold' : 'normal';
  }
  aussen.hidden = !s.sichtbar;
  if (s.tabReihenfolge >= 0) {
    tabFolge.push(element);
  } else if (element.tabIndex >= 0) {
    element.tabIndex = -1;
  }
  elemente[index] = element;
  platziert[index] = aussen;
  arten[index] = s.art;
  // A click by mouse, or by Space as the browser makes it, runs the control's step.
  const ereignis = modul.Ereignis;
  if (s.ereignis !== ereignis.Endkurs && s.ereignis !== ereignis.Keines) {
    element.addEventListener('click', () => sicher(() => kern(() => programm.klick(s.ereignis))));
  }
  return aussen;
}

// Builds the window's client area, `fenster` as the core describes it, with the controls of
// `liste`.
export function baueFenster(fenster, liste) {
  document.getElementById('ueberschrift').textContent = alsText(fenster.caption);
  fensterElement.style.width = `${fenster.clientBreite}px`;
  fensterElement.style.height = `${fenster.clientHoehe}px`;
  for (const [index, s] of liste.entries()) {
    fensterElement.append(baue(fenster, s, index));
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
