// The keys: each key press handed to the core with its data, which says what becomes of it
// (what a key types, the key filter, Enter on a control are its rules); Tab round the window;
// text typed without keys through the key filter.

import { Tastenwirkung, kern, sicher } from './fehlergrenze.js';
import { fensterElement, indexVon, tabFolge } from './steuerelemente.js';

// Binds the keys of the window's controls and of the window itself.
export function bindeTasten() {
  for (const e of tabFolge) {
    const index = indexVon(e);
    if (e.matches('input[type=text]')) {
      bindeFeld(index, e);
    } else {
      e.addEventListener('keydown', (ereignis) =>
        sicher(() => {
          if (kern.taste(index, ereignis) !== Tastenwirkung.Browser) {
            ereignis.preventDefault();
          }
        }),
      );
    }
  }
  bindeFenster();
}

function bindeFeld(index, feld) {
  // The character a key typed that passed the filter: its text input is let through once.
  let erwartet = null;
  let vorKomposition = null;

  feld.addEventListener('keydown', (e) =>
    sicher(() => {
      erwartet = null;
      switch (kern.taste(index, e)) {
        case Tastenwirkung.Browser:
          break; // the key edits or moves as the browser makes it
        case Tastenwirkung.Tippen:
          erwartet = e.key;
          break;
        case Tastenwirkung.Loeschen:
          e.preventDefault();
          loescheZurueck(feld);
          break;
        default:
          e.preventDefault();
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
      const durch = kern.text(index, e.data);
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
      const durch = kern.text(index, e.data);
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
      if (document.querySelector('dialog[open]')) {
        return;
      }
      const fokus = document.activeElement;
      if (fokus && fokus !== document.body && fokus !== fensterElement) {
        return;
      }
      if (kern.taste(-1, e) !== Tastenwirkung.Browser) {
        e.preventDefault(); // a box opened, whose button must not take the key as well
      }
    }),
  );
}
