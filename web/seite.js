// The browser's part of Wendaro: the page. It builds the window's controls from the core's
// layout in one loop, hands their events to the core's handler steps, and does for the core what
// only a browser does: texts and states of the elements, the boxes as dialogs of the page, the
// beep as a tone, the picture in a canvas, the screen readers' live region. Every rule (which
// key does what, which character passes, what a box says) is the core's, in WebAssembly.

import Wendaro from './wendaro.js';

// ---- Texts: the core's are Windows-1252 bytes ----------------------------------------------

const dekodierer = new TextDecoder('windows-1252');
// The way back, from the decoder's own table; a character the code page lacks becomes "?".
const kodierung = new Map();
for (let b = 0; b < 256; ++b) {
  kodierung.set(dekodierer.decode(Uint8Array.of(b)), b);
}
const alsText = (bytes) => dekodierer.decode(bytes);
function alsBytes(text) {
  const bytes = [];
  for (const zeichen of text) {
    bytes.push(kodierung.get(zeichen) ?? 0x3f);
  }
  return Uint8Array.from(bytes);
}

// The text of the core's error box, where the core could only hand over that.
class Kerntext extends Error {}

function meldungVon(fehler) {
  if (fehler instanceof Kerntext) {
    return fehler.message;
  }
  if (fehler instanceof Error) {
    return `${fehler.name}: ${fehler.message}`;
  }
  return String(fehler);
}

// ---- The core: one call at a time ----------------------------------------------------------

let modul = null;
let programm = null;
// A call that opened a box is suspended in the core until the box is closed; its promise
// settles then. Until then nothing else may call in: whatever comes (a drawing, an error) waits.
let beschaeftigt = false;
let kernKaputt = false;
const warteschlange = [];

// Runs `aufruf` into the core now, or later when a box is open; the result is the core's, a
// promise when it opened a box, undefined when it had to wait.
function kern(aufruf) {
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
function sicher(handler) {
  try {
    handler();
  } catch (fehler) {
    meldeFehler(fehler);
  }
}

window.addEventListener('error', (e) => meldeFehler(e.error ?? e.message));
window.addEventListener('unhandledrejection', (e) => meldeFehler(e.reason));

// ---- The elements --------------------------------------------------------------------------

const fensterElement = document.getElementById('fenster');
const ansage = document.getElementById('ansage');
let fenster = null;
let liste = [];
// Per control in layout order: the element that takes its texts, states and events, and the
// one placed in the window (the same but for the check box, a label around its box).
const elemente = [];
const platziert = [];
let leinwand = null;
// The controls that take the focus, in tab order.
let tabFolge = [];
// Set once the first task is on show: the field, focused then, says it itself.
let gestartet = false;

function schriftFuer(schrift) {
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

function baue(s, index) {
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
  const schrift = schriftFuer(s.schrift);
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
  binde(s, index, element);
  return aussen;
}

// ---- Events --------------------------------------------------------------------------------

function binde(s, index, element) {
  const ereignis = modul.Ereignis;
  if (s.ereignis === ereignis.Endkurs) {
    bindeFeld(index, element);
  } else if (s.ereignis !== ereignis.Keines) {
    // A click by mouse, or by Space as the browser makes it; Enter as the core's rule says.
    element.addEventListener('click', () => sicher(() => kern(() => programm.klick(s.ereignis))));
    element.addEventListener('keydown', (e) =>
      sicher(() => {
        if (e.key !== 'Enter') {
          return;
        }
        e.preventDefault();
        if (kern(() => modul.enterKlickt(s.art, e.shiftKey, e.ctrlKey, e.altKey)) === true) {
          kern(() => programm.klick(s.ereignis));
        }
      }),
    );
  }
}

// Which character a key types, as the desktop's keyboards type it: Enter a carriage return
// (with Ctrl a line feed), Backspace 8 (with Ctrl 127), Esc 27, Space a blank (with Ctrl too),
// Ctrl with a letter or one of @ [ \ ] ^ _ its control character, the other keys their printed
// character. Keys without one (Tab, arrows, Delete, Home, F-keys), Ctrl with a digit or another
// sign, and Alt or Meta combinations type nothing.
function getippt(e) {
  const altGr = e.getModifierState('AltGraph');
  if (e.metaKey || (e.altKey && !altGr)) {
    return '';
  }
  switch (e.key) {
    case 'Enter':
      return e.ctrlKey ? '\n' : '\r';
    case 'Backspace':
      return e.ctrlKey ? '\x7f' : '\b';
    case 'Escape':
      return '\x1b';
    case ' ':
      return ' ';
    default:
      break;
  }
  if (e.ctrlKey && !altGr) {
    const code = e.key.length === 1 ? e.key.toUpperCase().charCodeAt(0) : 0;
    return code >= 0x40 && code <= 0x5f ? String.fromCharCode(code - 0x40) : '';
  }
  return [...e.key].length === 1 ? e.key : '';
}

function bindeFeld(index, feld) {
  // The character a key typed that passed the filter: its text input is let through once.
  let erwartet = null;
  let vorKomposition = null;

  feld.addEventListener('keydown', (e) =>
    sicher(() => {
      erwartet = null;
      if (e.isComposing || e.keyCode === 229) {
        return; // an input method's key: its text comes, and is filtered, as it is committed
      }
      const zeichen = getippt(e);
      const byte = zeichen === '' ? -1 : alsBytes(zeichen)[0];
      const ergebnis = kern(() => programm.taste(index, e.keyCode, byte));
      if (byte < 0) {
        return; // the key edits or moves as the browser makes it
      }
      if (typeof ergebnis !== 'number') {
        e.preventDefault(); // a box opened: the character was dealt with while it was open
      } else if (ergebnis !== byte) {
        e.preventDefault();
        if (ergebnis > 0) {
          feld.setRangeText(alsText(Uint8Array.of(ergebnis)), feld.selectionStart, feld.selectionEnd, 'end');
        }
      } else if (zeichen === '\b' && e.key !== 'Backspace') {
        // A backspace typed by another key (Ctrl+H) deletes as Backspace does.
        e.preventDefault();
        loescheZurueck(feld);
      } else if (zeichen >= ' ' && zeichen !== '\x7f') {
        erwartet = zeichen;
      }
    }),
  );
  feld.addEventListener('keyup', () => {
    erwartet = null;
  });

  // Text typed without a key of its own (a phone's keyboard): each character through the
  // filter. Pasted and dropped text is not typed and goes in unfiltered.
  feld.addEventListener('beforeinput', (e) =>
    sicher(() => {
      if (e.inputType !== 'insertText' || e.data === null) {
        return;
      }
      if (erwartet !== null && e.data === erwartet) {
        erwartet = null;
        return;
      }
      e.preventDefault();
      const durch = filtere(index, e.data);
      if (durch) {
        feld.setRangeText(durch, feld.selectionStart, feld.selectionEnd, 'end');
      }
    }),
  );

  // An input method's composed text cannot be refused as it comes; once committed, what the
  // filter refuses is taken out again.
  feld.addEventListener('compositionstart', () => {
    vorKomposition = { wert: feld.value, anfang: feld.selectionStart, ende: feld.selectionEnd };
  });
  feld.addEventListener('compositionend', (e) =>
    sicher(() => {
      const vorher = vorKomposition;
      vorKomposition = null;
      if (!vorher || !e.data) {
        return;
      }
      const durch = filtere(index, e.data);
      if (durch !== e.data) {
        feld.value = vorher.wert.slice(0, vorher.anfang) + durch + vorher.wert.slice(vorher.ende);
        const stelle = vorher.anfang + durch.length;
        feld.setSelectionRange(stelle, stelle);
      }
    }),
  );
}

// Deletes the selection, or else the character before the caret.
function loescheZurueck(feld) {
  const anfang = feld.selectionStart;
  const ende = feld.selectionEnd;
  if (anfang !== ende) {
    feld.setRangeText('', anfang, ende, 'end');
  } else if (anfang > 0) {
    feld.setRangeText('', anfang - 1, anfang, 'end');
  }
}

// The characters of `text` that the key filter lets through; each refused one beeps.
function filtere(index, text) {
  let durch = '';
  for (const zeichen of text) {
    const ergebnis = kern(() => programm.zeichen(index, alsBytes(zeichen)[0]));
    if (typeof ergebnis === 'number' && ergebnis > 0) {
      durch += alsText(Uint8Array.of(ergebnis));
    }
  }
  return durch;
}

function bindeFenster() {
  // Tab and Shift+Tab go round the window's controls, from the last back to the first.
  fensterElement.addEventListener('keydown', (e) => {
    if (e.key !== 'Tab' || e.altKey || e.ctrlKey || e.metaKey) {
      return;
    }
    const folge = tabFolge.filter((el) => !el.disabled && el.offsetParent !== null);
    const stelle = folge.indexOf(document.activeElement);
    if (stelle < 0) {
      return;
    }
    const naechste = e.shiftKey ? stelle - 1 : stelle + 1;
    if (naechste < 0 || naechste >= folge.length) {
      e.preventDefault();
      folge[(naechste + folge.length) % folge.length].focus();
    }
  });
  // A click on the window's ground, a label or the picture leaves the focus where it is, as a
  // click on the desktop's window does.
  fensterElement.addEventListener('mousedown', (e) => {
    if (!tabFolge.some((el) => el === e.target || platziert[elemente.indexOf(el)]?.contains(e.target))) {
      e.preventDefault();
    }
  });
  // Keys reach the window itself only while none of its controls has the focus.
  document.addEventListener('keydown', (e) =>
    sicher(() => {
      if (!programm || document.querySelector('dialog[open]')) {
        return;
      }
      const fokus = document.activeElement;
      if (fokus && fokus !== document.body && fokus !== fensterElement) {
        return;
      }
      const ergebnis = kern(() => programm.taste(-1, e.keyCode, -1));
      if (typeof ergebnis !== 'number') {
        e.preventDefault(); // the key opened a box, whose button must not take it as well
      }
    }),
  );
}

// ---- What the core asks of the page (web/Seite.h) ------------------------------------------

let tonerzeuger = null;

// Starting the sound output can take a good part of a second (150 ms and more where there is no
// sound device), and the first beep mostly comes with a box, which would show that much later.
// So it is started ahead, once the user has touched the page (before that the browser would
// keep it silent) and the browser is idle. Should that fail, the first beep tries again and
// reports it.
function bereiteTonVor() {
  const bereite = () => {
    try {
      tonerzeuger ??= new AudioContext();
    } catch (fehler) {
      console.warn('AudioContext:', fehler);
    }
  };
  const spaeter = window.requestIdleCallback ?? ((f) => setTimeout(f, 50));
  const erstmals = () => {
    for (const art of ['keydown', 'pointerdown']) {
      removeEventListener(art, erstmals, true);
    }
    spaeter(bereite, { timeout: 500 });
  };
  for (const art of ['keydown', 'pointerdown']) {
    addEventListener(art, erstmals, true);
  }
}
bereiteTonVor();

function ton(frequenz, sekunden) {
  tonerzeuger ??= new AudioContext();
  if (tonerzeuger.state === 'suspended') {
    tonerzeuger.resume();
  }
  const jetzt = tonerzeuger.currentTime;
  const schwinger = tonerzeuger.createOscillator();
  const lautstaerke = tonerzeuger.createGain();
  schwinger.type = 'sine';
  schwinger.frequency.value = frequenz;
  // Soft in and out, without a click.
  lautstaerke.gain.setValueAtTime(0.0001, jetzt);
  lautstaerke.gain.exponentialRampToValueAtTime(0.25, jetzt + 0.01);
  lautstaerke.gain.exponentialRampToValueAtTime(0.0001, jetzt + sekunden);
  schwinger.connect(lautstaerke).connect(tonerzeuger.destination);
  schwinger.start(jetzt);
  schwinger.stop(jetzt + sekunden);
}

// The beep of a refused key, and the lower sound of the error box.
const PIEP_HERTZ = 880;
const FEHLER_HERTZ = 440;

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

function ankuendigen(text) {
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

let zeichnenAngefragt = false;

const seite = {
  setzeText(index, bytes) {
    platziert[index].textContent = alsText(bytes);
  },
  liesText(index) {
    return alsBytes(elemente[index].value);
  },
  leereText(index) {
    elemente[index].value = '';
  },
  tippe(index, bytes) {
    const feld = elemente[index];
    feld.setRangeText(alsText(bytes), feld.selectionStart, feld.selectionEnd, 'end');
  },
  zeige(index, sichtbar) {
    platziert[index].hidden = !sichtbar;
  },
  angehakt(index) {
    return elemente[index].checked;
  },
  setzeZugang(index, name, beschreibung) {
    const element = elemente[index];
    setzeAttribut(element, 'aria-label', alsText(name));
    if (zurueckgehalten.has(element)) {
      zurueckgehalten.set(element, alsText(beschreibung));
    } else {
      setzeAttribut(element, 'aria-description', alsText(beschreibung));
    }
  },
  kuendigeAn(bytes) {
    ankuendigen(alsText(bytes));
  },
  piep() {
    ton(PIEP_HERTZ, 0.12);
  },
  bildGeaendert() {
    if (zeichnenAngefragt) {
      return;
    }
    zeichnenAngefragt = true;
    requestAnimationFrame(() => {
      zeichnenAngefragt = false;
      kern(() => programm.zeichne());
    });
  },
  zeichneBild(breite, hoehe, rgba) {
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
  },
  oeffneKasten(art, bytes) {
    return kasten(art, alsText(bytes));
  },
  bildschirmTiefe() {
    return screen.colorDepth;
  },
};

// The core gets {wert} or, when the page's code failed, {fehler}: no JavaScript error may
// unwind through the core's frames.
const seiteFuerKern = {};
for (const [name, methode] of Object.entries(seite)) {
  seiteFuerKern[name] = (...argumente) => {
    try {
      return { wert: methode(...argumente) };
    } catch (fehler) {
      console.error(fehler);
      return { fehler: alsBytes(meldungVon(fehler)) };
    }
  };
}

// ---- Boxes ---------------------------------------------------------------------------------

let kastenNummer = 0;

// A modal dialog of the page titled as the program, with the text and one "OK"; Enter, Space
// and Esc close it, as does a click on "OK". The promise settles once it is closed and the
// focus is back on the control that had it; it never fails.
function kasten(art, inhalt) {
  const nummer = ++kastenNummer;
  const vorher = document.activeElement;
  const dialog = document.createElement('dialog');
  dialog.className = `kasten ${art}`;
  dialog.setAttribute('role', 'alertdialog');
  dialog.setAttribute('aria-labelledby', `kasten-titel-${nummer}`);
  dialog.setAttribute('aria-describedby', `kasten-text-${nummer}`);

  const titel = document.createElement('div');
  titel.className = 'titel';
  titel.id = `kasten-titel-${nummer}`;
  titel.textContent = fenster ? alsText(fenster.titel) : 'Wendaro';
  const koerper = document.createElement('div');
  koerper.className = 'koerper';
  if (art === 'fehler') {
    const symbol = document.createElement('span');
    symbol.className = 'symbol';
    symbol.setAttribute('aria-hidden', 'true');
    koerper.append(symbol);
  }
  const text = document.createElement('p');
  text.className = 'text';
  text.id = `kasten-text-${nummer}`;
  // Each line break of the text starts a new line.
  inhalt.split(/\r\n|\r|\n/).forEach((zeile, i) => {
    if (i > 0) {
      text.append(document.createElement('br'));
    }
    text.append(zeile);
  });
  koerper.append(text);
  const knoepfe = document.createElement('div');
  knoepfe.className = 'knoepfe';
  const ok = document.createElement('button');
  ok.type = 'button';
  ok.textContent = fenster ? alsText(fenster.ok) : 'OK';
  ok.addEventListener('click', () => dialog.close());
  knoepfe.append(ok);
  // A click on the box's text, its title or the page behind leaves the focus on "OK", as a
  // message box keeps it.
  dialog.addEventListener('mousedown', (e) => {
    if (e.target !== ok) {
      e.preventDefault();
    }
  });
  dialog.append(titel, koerper, knoepfe);

  return new Promise((fertig) => {
    dialog.addEventListener('close', () => {
      dialog.remove();
      if (vorher instanceof HTMLElement && vorher.isConnected && vorher !== document.body) {
        vorher.focus();
        fokusNachKasten = vorher;
        setTimeout(() => {
          if (fokusNachKasten === vorher) {
            fokusNachKasten = null;
          }
        });
      }
      fertig();
    });
    try {
      document.body.append(dialog);
      dialog.showModal();
      ok.focus();
    } catch (fehler) {
      console.error(fehler);
      dialog.remove();
      fertig();
      return;
    }
    if (art === 'fehler') {
      // The box stands without its sound, should that fail.
      try {
        ton(FEHLER_HERTZ, 0.25);
      } catch (fehler) {
        console.error(fehler);
      }
    }
  });
}

// The error box without the core: when the module itself could not start or broke down.
function notkasten(meldung) {
  kasten('fehler', meldung);
}

// ---- Start ---------------------------------------------------------------------------------

// The desktop's window keeps its layout where it fits and is worked with a mouse; on a narrower
// screen or a touch screen the controls stand in one column (schmal.css), and the picture is
// shown at a whole number of the screen's pixels per picture pixel, the nearest to its size.
const beruehrung = matchMedia('(pointer: coarse)');
let aufloesung = null;
function passeGroesseAn() {
  const breite = fenster.clientBreite + 2;
  const spalte = beruehrung.matches || document.documentElement.clientWidth < breite;
  fensterElement.classList.toggle('spalte', spalte);
  const dpr = window.devicePixelRatio || 1;
  fensterElement.style.setProperty('--bildmass', String(Math.max(1, Math.round(dpr)) / dpr));
  // A new pixel ratio (zoom, another screen) calls again.
  aufloesung?.removeEventListener('change', passeGroesseAn);
  aufloesung = matchMedia(`(resolution: ${dpr}dppx)`);
  aufloesung.addEventListener('change', passeGroesseAn);
}

// What the core handed the page at start, or its error box's text ({fehler}; null when not even
// that could be made).
function ausKern(wert) {
  if (wert === null || wert.fehler) {
    throw new Kerntext(wert === null ? '' : alsText(wert.fehler));
  }
  return wert;
}

// Under a service worker, the pictures of its cache, by address, for the core's synchronous
// reading (pictures/Datei_web.cpp); null without one, or should it not answer within a second.
function holeVorrat() {
  const dienst = navigator.serviceWorker?.controller;
  if (!dienst) {
    return Promise.resolve(null);
  }
  return new Promise((fertig) => {
    const kanal = new MessageChannel();
    kanal.port1.onmessage = (e) => fertig(e.data instanceof Map ? e.data : null);
    setTimeout(() => fertig(null), 1000);
    dienst.postMessage('bilder', [kanal.port2]);
  });
}

async function starte() {
  // Asked for while the module loads.
  const vorrat = holeVorrat();
  modul = await Wendaro();
  fenster = ausKern(modul.fenster());
  liste = ausKern(modul.steuerelemente());
  document.title = alsText(fenster.caption);
  fensterElement.setAttribute('aria-label', alsText(fenster.caption));
  fensterElement.style.width = `${fenster.clientBreite}px`;
  fensterElement.style.height = `${fenster.clientHoehe}px`;
  for (const [index, s] of liste.entries()) {
    fensterElement.append(baue(s, index));
  }
  bindeFenster();
  passeGroesseAn();
  window.addEventListener('resize', passeGroesseAn);
  beruehrung.addEventListener('change', passeGroesseAn);

  modul.wendaroVorrat = await vorrat;
  programm = new modul.Programm(seiteFuerKern);
  // The picture area is drawn as the window first shows, whatever the start brings.
  seite.bildGeaendert();
  // The first control in tab order has the focus as the window opens, and gets it back after a
  // box at start.
  tabFolge[0]?.focus();
  const start = kern(() => programm.start());
  // The window is up; a box at start may still be open.
  document.documentElement.dataset.bereit = '';
  await start;
  gestartet = true;
  bewahreSeite();
}

// From the first task on, a service worker keeps the site for visits without a network (sw.js).
// Where there is none (plain http from another host, some private windows), the page stays a
// page of the network.
function bewahreSeite() {
  if (!('serviceWorker' in navigator)) {
    return;
  }
  // The first visit: once the new worker has taken over, its pictures serve the rest of it, should
  // the network go.
  navigator.serviceWorker.addEventListener('controllerchange', async () => {
    modul.wendaroVorrat = (await holeVorrat()) ?? modul.wendaroVorrat;
  });
  navigator.serviceWorker.register('sw.js').catch((fehler) => {
    console.warn('sw.js:', fehler);
  });
}

starte().catch((fehler) => {
  console.error(fehler);
  notkasten(meldungVon(fehler));
});
