// The key table the desktop programs' tests share (tests/support/tasten.tabelle), in the names
// of the browser tests' keys: a key as DOM's `key` value (or `code` for the keypad's), with
// modifiers joined by "+" as in "Shift+Insert". The rows that hold for the Linux program hold for
// the page too.

import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const hier = path.dirname(fileURLToPath(import.meta.url));

// The table's keys are xdotool's names.
const TASTENNAMEN = {
  Return: 'Enter',
  KP_Enter: 'NumpadEnter',
  BackSpace: 'Backspace',
  KP_Delete: 'Delete',
  Left: 'ArrowLeft',
  Right: 'ArrowRight',
  Up: 'ArrowUp',
  Down: 'ArrowDown',
  Prior: 'PageUp',
  Next: 'PageDown',
  Shift_L: 'Shift',
  Control_L: 'Control',
  Alt_L: 'Alt',
  space: 'Space',
  minus: '-',
  plus: '+',
  comma: ',',
  period: '.',
  slash: '/',
  bracketleft: '[',
  KP_Add: 'NumpadAdd',
  KP_Divide: 'NumpadDivide',
};
const MODIFIKATOREN = { shift: 'Shift', ctrl: 'Control', alt: 'Alt' };

export function tasteVon(xdotool) {
  const teile = xdotool.split('+');
  const taste = teile.pop();
  const name = TASTENNAMEN[taste] ?? taste;
  return [...teile.map((m) => MODIFIKATOREN[m]), name].join('+');
}

// A key's modifiers and the key itself: "Shift+Insert" -> ["Shift", "Insert"]; "+" stays "+".
export function zerlegt(taste) {
  if (taste === '+' || !taste.includes('+')) {
    return { modifikatoren: [], taste };
  }
  const teile = taste.split('+');
  return { modifikatoren: teile.slice(0, -1), taste: teile.at(-1) };
}

// The rows for the Linux program: { element, vorher, tasten, toene, kaesten, nachher }.
export function geteilteTastentabelle() {
  const tabelle = [];
  for (const zeile of readFileSync(path.join(hier, '../support/tasten.tabelle'), 'utf8').split('\n')) {
    if (/^\s*(#|$)/.test(zeile)) {
      continue;
    }
    const [wo, ...rest] = zeile.split('|');
    if (wo.trim() === 'beide' || wo.trim() === 'linux') {
      const [element, vorher, tasten, toene, kaesten, nachher] = rest.map((t) => t.trim());
      tabelle.push({ element, vorher, tasten: tasten.split(/\s+/).map(tasteVon), toene, kaesten, nachher });
    }
  }
  return tabelle;
}
