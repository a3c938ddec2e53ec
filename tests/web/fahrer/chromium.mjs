// The browser tests' driver for Chromium: Debian's, through Playwright (../chromium.mjs).

import { starteChromium } from '../chromium.mjs';
import { sammleMeldungen } from './meldungen.mjs';

// `schalter`: more command-line switches (the benchmarks' frame rate).
export async function starte({ schalter = [] } = {}) {
  const browser = await starteChromium(schalter);
  return {
    name: 'Chromium',
    version: browser.version(),
    // What this driver cannot hear of the page: nothing.
    grenzen: [],
    // Told as they come up: nothing.
    hinweise: [],
    async neueSeite({ breite = 800, hoehe = 600 } = {}) {
      const kontext = await browser.newContext({ viewport: { width: breite, height: hoehe } });
      const seite = await kontext.newPage();
      const meldungen = sammleMeldungen(seite);
      return {
        geheZu: (url) => seite.goto(url),
        werte: (quelle, argumente) =>
          seite.evaluate(([q, a]) => (0, eval)(`(${q})`)(...a), [quelle, argumente]),
        taste: (taste) => seite.keyboard.press(taste),
        klickeBei: (x, y) => seite.mouse.click(x, y),
        meldungen: () => meldungen,
        schliesse: () => kontext.close(),
      };
    },
    schliesse: () => browser.close(),
  };
}
