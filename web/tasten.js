// The keys: each key press and what it types (the core's rule) handed to the core's key-down step
// and key filter; Enter on a control as the core's rule says; Tab round the window; the window's
// own keys.

import { kern, kernWartet, modul, programm, sicher } from './fehlergrenze.js';
import { element, fensterElement, tabFolge } from './steuerelemente.js';
import { alsBytes, alsText } from './zeichensatz.js';

// Binds the keys of the controls of `liste` (the core's layout, as built) and of the window.
export function bindeTasten(liste) {
  for (const [index, s] of liste.entries()) {
    binde(s, index, element(index));
  }
  bindeFenster();
}

function binde(s, index, element) {
  const ereignis = modul.Ereignis;
  if (s.ereignis === ereignis.Endkurs) {
    bindeFeld(index, element);
  } else if (s.ereignis !== ereignis.Keines) {
    // Enter clicks as the core's rule says (a click by mouse or Space: steuerelemente.js).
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

// The character a key press types, as a Windows-1252 byte, -1 for none.
function getippt(e) {
  const taste = alsBytes(e.key);
  const byte = kern(() => modul.getippt(taste, e.ctrlKey, e.altKey, e.metaKey, e.getModifierState('AltGraph')));
  return typeof byte === 'number' ? byte : -1;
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
      if (kernWartet() && e.key !== 'Tab') {
        // The core waits for the task's picture: the key is dealt with in its turn once the core
        // is back, as typed ahead, rather than lost or let in unfiltered.
        e.preventDefault();
        kern(spaeter(index, feld, e));
        return;
      }
      // What the key types is the core's rule; -1 for nothing.
      const byte = getippt(e);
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
      } else if (byte === 8 && e.key !== 'Backspace') {
        // A backspace typed by another key (Ctrl+H) deletes as Backspace does.
        e.preventDefault();
        loescheZurueck(feld);
      } else if (kern(() => modul.druckbar(byte)) === true) {
        erwartet = alsText(Uint8Array.of(byte));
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
      if (kernWartet()) {
        // Typed while the core waits for a picture: filtered and put in once it is back.
        const text = e.data;
        kern(() => {
          const durch = filtere(index, text);
          if (durch) {
            feld.setRangeText(durch, feld.selectionStart, feld.selectionEnd, 'end');
          }
        });
        return;
      }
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

// The key press `e` in the field, handled later, when the core is free: what it types goes
// through the key-down step and the key filter, and what passes goes in at the caret. A key that
// types nothing only edits or moves, which the browser can no longer do for it later: it is
// dropped. The result is the core's, a promise when the key opened a box.
function spaeter(index, feld, e) {
  const taste = alsBytes(e.key);
  const { keyCode, ctrlKey, altKey, metaKey } = e;
  const altGr = e.getModifierState('AltGraph');
  return () => {
    const byte = modul.getippt(taste, ctrlKey, altKey, metaKey, altGr);
    const ergebnis = programm.taste(index, keyCode, byte);
    if (byte < 0 || typeof ergebnis !== 'number' || ergebnis <= 0) {
      return ergebnis;
    }
    if (ergebnis === 8) {
      loescheZurueck(feld);
    } else if (modul.druckbar(ergebnis)) {
      feld.setRangeText(alsText(Uint8Array.of(ergebnis)), feld.selectionStart, feld.selectionEnd, 'end');
    }
    return ergebnis;
  };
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
