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

// The core once loaded (what kernVon makes of the module), and the program once made over the
// page.
export let modul = null;
export let programm = null;
// A call that opened a box is suspended in the core until the box is closed; its promise
// settles then. Until then nothing else may call in: whatever comes (a drawing, an error) waits.
let beschaeftigt = false;
let kernKaputt = false;
const warteschlange = [];

export function setzeModul(geladen) {
  modul = kernVon(geladen);
}

// The program over `seite`, the page as the core sees it (web/Seite.h).
export function erzeugeProgramm(seite) {
  modul.roh.wendaroSeite = fuerKern(seite);
  programm = new modul.Programm();
}

// The core as the page calls it, over the module's plain exports (web/Bindung.cpp): numbers as
// they are, bytes through the module's buffer; the layout's kinds and events by name. What
// the core could not make comes as {fehler} with its error box's text. A call that may open a box
// returns a promise when it did, which settles once the box is closed.
function kernVon(m) {
  const bytes = (laenge) => {
    const anfang = m._wendaro_puffer();
    return m.HEAPU8.slice(anfang, anfang + Math.max(laenge, 0));
  };
  const text = (laenge) => (laenge < 0 ? { fehler: bytes(-laenge) } : bytes(laenge));
  const uebergib = (b) => {
    const ziel = m._wendaro_puffer_fuer(b.length);
    if (ziel === 0) {
      throw new RangeError('Zu wenig Speicher');
    }
    m.HEAPU8.set(b, ziel);
  };
  const vielleichtSpaeter = (name, ...argumente) => m.ccall(name, 'number', [], argumente);
  const aufzaehlung = (welche) => {
    const werte = {};
    alsNamen(bytes(m._wendaro_namen(welche))).forEach((name, wert) => {
      werte[name] = wert;
    });
    return Object.freeze(werte);
  };
  const zahl = (index, welche) => m._wendaro_steuerelement_zahl(index, welche);
  return {
    roh: m,
    Art: aufzaehlung(0),
    Ereignis: aufzaehlung(1),
    // The boxes' title and button.
    kastenTexte() {
      const [titel, ok] = [0, 1].map((welcher) => text(m._wendaro_kasten_text(welcher)));
      return titel.fehler ? titel : ok.fehler ? ok : { titel, ok };
    },
    // What the page needs of each control to take over its element: kind, id, tab order, event.
    steuerelemente() {
      const liste = [];
      for (let i = 0; i < m._wendaro_steuerelemente(); i++) {
        const name = text(m._wendaro_steuerelement_name(i));
        if (name.fehler) {
          return name;
        }
        liste.push({
          art: zahl(i, 0),
          name: new TextDecoder().decode(name),
          tabReihenfolge: zahl(i, 1),
          ereignis: zahl(i, 2),
        });
      }
      return liste;
    },
    kursbilder() {
      const namen = text(m._wendaro_kursbilder());
      return namen.fehler ? namen : alsZeilen(namen);
    },
    enterKlickt: (art, umschalt, strg, alt) => m._wendaro_enter_klickt(art, umschalt, strg, alt) !== 0,
    getippt(taste, strg, alt, meta, altGr) {
      uebergib(taste);
      return m._wendaro_getippt(strg, alt, meta, altGr);
    },
    druckbar: (zeichen) => m._wendaro_druckbar(zeichen) !== 0,
    Programm: class {
      constructor() {
        m._wendaro_programm();
      }
      start = () => vielleichtSpaeter('wendaro_start');
      klick = (ereignis) => vielleichtSpaeter('wendaro_klick', ereignis);
      taste = (steuerelement, key, zeichen) => vielleichtSpaeter('wendaro_taste', steuerelement, key, zeichen);
      zeichen = (steuerelement, zeichen) => vielleichtSpaeter('wendaro_zeichen', steuerelement, zeichen);
      zeichne = () => vielleichtSpaeter('wendaro_zeichne');
      seitenfehler(meldung) {
        uebergib(meldung);
        return vielleichtSpaeter('wendaro_seitenfehler');
      }
    },
  };
}

// The words of ASCII bytes, and the lines of Windows-1252 bytes, each line its own bytes.
function alsNamen(b) {
  return new TextDecoder().decode(b).split(' ');
}

function alsZeilen(b) {
  const zeilen = [];
  let anfang = 0;
  for (let i = 0; i <= b.length; i++) {
    if (i === b.length || b[i] === 0x0a) {
      zeilen.push(b.slice(anfang, i));
      anfang = i + 1;
    }
  }
  return zeilen;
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
export function meldeFehler(fehler) {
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
