// Keys for the engines driven over WebDriver (Firefox over BiDi, WebKit over the classic
// protocol): the protocol's code points for the keys without a character of their own. U+E006 is
// the main Enter, U+E007 the keypad's.

import { zerlegt } from '../tasten.mjs';

const CODES = {
  Enter: '\uE006',
  NumpadEnter: '\uE007',
  Backspace: '\uE003',
  Tab: '\uE004',
  Escape: '\uE00C',
  Space: '\uE00D',
  Shift: '\uE008',
  Control: '\uE009',
  Alt: '\uE00A',
  PageUp: '\uE00E',
  PageDown: '\uE00F',
  End: '\uE010',
  Home: '\uE011',
  ArrowLeft: '\uE012',
  ArrowUp: '\uE013',
  ArrowRight: '\uE014',
  ArrowDown: '\uE015',
  Insert: '\uE016',
  Delete: '\uE017',
  NumpadAdd: '\uE025',
  NumpadDivide: '\uE029',
};
for (let f = 1; f <= 12; ++f) {
  CODES[`F${f}`] = String.fromCharCode(0xe030 + f);
}

function code(name) {
  const c = CODES[name] ?? ([...name].length === 1 ? name : undefined);
  if (c === undefined) {
    throw new Error(`no WebDriver key for "${name}"`);
  }
  return c;
}

// "Shift+Insert" -> the key-down and key-up actions of the protocol, modifiers held around it.
export function tastenAktionen(taste) {
  const { modifikatoren, taste: eigentlich } = zerlegt(taste);
  const halten = modifikatoren.map(code);
  const t = code(eigentlich);
  return [
    ...halten.map((value) => ({ type: 'keyDown', value })),
    { type: 'keyDown', value: t },
    { type: 'keyUp', value: t },
    ...halten.reverse().map((value) => ({ type: 'keyUp', value })),
  ];
}
