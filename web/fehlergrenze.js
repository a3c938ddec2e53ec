// The boundary between the page and the core: the core's exports as the page calls them, each
// by a control's index and answered in one call, none waiting; the page's own errors go to the
// core's error box, or, without the core, to the page's.

import { notkasten } from './dialoge.js';

export function meldungVon(fehler) {
  if (fehler instanceof Error) {
    return `${fehler.name}: ${fehler.message}`;
  }
  return String(fehler);
}

// ---- The core ------------------------------------------------------------------------------

// The module once loaded; null before, and again should it break down.
let m = null;
const kodierer = new TextEncoder();
const dekodierer = new TextDecoder();
// Where the core takes a key's name (KeyboardEvent.key, UTF-8), and how much it takes.
let tastenpuffer = 0;
let tastenplatz = 0;

export function setzeKern(modul) {
  m = modul;
  tastenpuffer = m._wendaro_tastenpuffer();
  tastenplatz = m._wendaro_tastenpuffer_groesse();
}

// Runs `aufruf` on the module. The core shows its own errors; what fails here is the module
// itself, which the page's own box reports, and the core is called no more.
function ruf(aufruf) {
  if (!m) {
    return undefined;
  }
  try {
    return aufruf(m);
  } catch (fehler) {
    m = null;
    console.error(fehler);
    notkasten(meldungVon(fehler));
    return undefined;
  }
}

// Hands `text` to the core as UTF-8 in its buffer; its length.
function uebergib(text) {
  const bytes = kodierer.encode(text);
  const ziel = m._wendaro_puffer(bytes.length);
  if (ziel === 0) {
    throw new RangeError('Zu wenig Speicher');
  }
  m.HEAPU8.set(bytes, ziel);
  return bytes.length;
}

// The modifiers of a key event as the core takes them (web/Tasten.h).
function umschalter(e) {
  return (
    (e.shiftKey ? 1 : 0) |
    (e.ctrlKey ? 2 : 0) |
    (e.altKey ? 4 : 0) |
    (e.metaKey ? 8 : 0) |
    (e.getModifierState('AltGraph') ? 16 : 0) |
    (e.isComposing || e.keyCode === 229 ? 32 : 0)
  );
}

// What the page does with a key, as the core answers (web/U_Wendaro.h).
export const Tastenwirkung = Object.freeze({ Browser: 0, Nichts: 1, Tippen: 2, Loeschen: 3 });

export const kern = {
  // Makes the window: from now on it takes typing.
  fenster: () => ruf((k) => k._wendaro_fenster()),
  // Poses the first task; the page hears seite.gestartet() once the start is over.
  start: () => ruf((k) => k._wendaro_start()),
  klick: (steuerelement) => ruf((k) => k._wendaro_klick(steuerelement)),
  // Key event `e` on control `steuerelement` (-1: the window): a Tastenwirkung.
  taste: (steuerelement, e) =>
    ruf((k) => {
      const { written } = kodierer.encodeInto(e.key, k.HEAPU8.subarray(tastenpuffer, tastenpuffer + tastenplatz));
      return k._wendaro_taste(steuerelement, written, e.keyCode, umschalter(e));
    }) ?? Tastenwirkung.Nichts,
  // Text typed without keys: what passed the key filter.
  text: (steuerelement, text) =>
    ruf((k) => {
      const laenge = k._wendaro_text(steuerelement, uebergib(text));
      const anfang = k._wendaro_puffer_daten();
      return dekodierer.decode(k.HEAPU8.subarray(anfang, anfang + laenge));
    }) ?? '',
  zeichne: () => ruf((k) => k._wendaro_zeichne()),
  // Box `nummer` is closed, the focus back on control `fokus` (-1 another element, -2 none).
  kastenZu: (nummer, fokus) => ruf((k) => k._wendaro_kasten_zu(nummer, fokus)),
  seitenfehler: (meldung) => ruf((k) => k._wendaro_seitenfehler(uebergib(meldung))),
};

// ---- The page's errors ---------------------------------------------------------------------

// The page's own errors go to the core's error box, with its rule for the text.
export function meldeFehler(fehler) {
  console.error(fehler);
  if (m) {
    kern.seitenfehler(meldungVon(fehler));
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
