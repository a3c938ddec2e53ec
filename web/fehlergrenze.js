// The boundary between the page and the core. Every call into the core goes through kern(), one
// at a time; the page's own errors go to the core's error box, or, without the core, to the
// page's; and what the core asks of the page answers without letting an error through.

import { notkasten } from './dialoge.js';
import { alsBytes } from './zeichensatz.js';

// The text of the core's error box, where the core could only hand over that.
export class Kerntext extends Error {}

export function meldungVon(fehler) {
  if (fehler instanceof Kerntext) {
    return fehler.message;
  }
  if (fehler instanceof Error) {
    return `${fehler.name}: ${fehler.message}`;
  }
  return String(fehler);
}

// ---- The core: one call at a time ----------------------------------------------------------

// The module once loaded, and the program once made over the page.
export let modul = null;
export let programm = null;
// A call that opened a box is suspended in the core until the box is closed; its promise
// settles then. Until then nothing else may call in: whatever comes (a drawing, an error) waits.
let beschaeftigt = false;
let kernKaputt = false;
const warteschlange = [];

export function setzeModul(geladen) {
  modul = geladen;
}

// The program over `seite`, the page as the core sees it (web/Seite.h).
export function erzeugeProgramm(seite) {
  modul.wendaroSeite = fuerKern(seite);
  programm = new modul.Programm();
}

// Runs `aufruf` into the core now, or later when a box is open; the result is the core's, a
// promise when it opened a box, undefined when it had to wait.
// Whether a call into the core is suspended (a box open, or a picture on its way).
export const kernWartet = () => beschaeftigt;

export function kern(aufruf) {
  if (kernKaputt) {
    return undefined;
  }
  if (beschaeftigt) {
    warteschlange.push(aufruf);
    return undefined;
  }
  let ergebnis;
  try {
    ergebnis = aufruf();
  } catch (fehler) {
    // Nothing of the core's own throws into here; this is the module itself failing.
    kernKaputt = true;
    console.error(fehler);
    notkasten(meldungVon(fehler));
    return undefined;
  }
  if (ergebnis instanceof Promise) {
    beschaeftigt = true;
    ergebnis.then(weiter, weiter);
  }
  return ergebnis;
}

function weiter() {
  beschaeftigt = false;
  while (!beschaeftigt && warteschlange.length > 0) {
    kern(warteschlange.shift());
  }
}

// ---- The page's errors ---------------------------------------------------------------------

// The page's own errors go to the core's error box, with its rule for the text.
function meldeFehler(fehler) {
  console.error(fehler);
  if (programm && !kernKaputt) {
    kern(() => programm.seitenfehler(alsBytes(meldungVon(fehler))));
  } else {
    notkasten(meldungVon(fehler));
  }
}

// Runs an event handler of the page; an error that escapes it goes to the error box.
export function sicher(handler) {
  try {
    handler();
  } catch (fehler) {
    meldeFehler(fehler);
  }
}

window.addEventListener('error', (e) => meldeFehler(e.error ?? e.message));
window.addEventListener('unhandledrejection', (e) => meldeFehler(e.reason));

// ---- The core's calls into the page --------------------------------------------------------

// The core calls the page through rufe(), which answers 0 and keeps the method's result in
// `wert`, or, when the page's code failed, the length of the message plus one and keeps the
// message's bytes in `fehler`: no JavaScript error may unwind through the core's frames.
function fuerKern(seite) {
  return {
    wert: undefined,
    fehler: null,
    rufe(name, ...argumente) {
      this.wert = undefined;
      this.fehler = null;
      try {
        this.wert = seite[name](...argumente);
        return 0;
      } catch (fehler) {
        console.error(fehler);
        this.fehler = alsBytes(meldungVon(fehler));
        return this.fehler.length + 1;
      }
    },
  };
}
