// The engines the browser figures are taken in, each through the browser tests' own driver
// (tests/web/fahrer/): Debian's Chromium with Playwright, Firefox ESR over WebDriver BiDi,
// WebKitGTK's MiniBrowser through WebKitWebDriver (on an X display: script/bench-web runs it
// under tests/web/unter_x.sh). Each gives new profiles, nothing cached and no service worker,
// and in each a page as the drivers give it: geheZu, werte, taste, klickeBei.

import path from 'node:path';
import { fileURLToPath } from 'node:url';

const quelle = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const fahrer = (name) => import(path.join(quelle, 'tests/web/fahrer', `${name}.mjs`));

export const MOTOREN = ['chromium', 'firefox', 'webkit'];

// Resolves to { name, version, wie (how it runs, for the table), neuesProfil(), schliesse() };
// neuesProfil() resolves to { seite, schliesse() }.
export async function starteMotor(name) {
  const { starte } = await fahrer(name);
  if (name === 'webkit') {
    // A session of MiniBrowser is one profile, kept in memory only: a new profile is a new
    // session, window and all, as the browser is when a user opens it.
    const einmal = await starte();
    const version = einmal.version;
    await einmal.schliesse();
    return {
      name: 'WebKitGTK',
      version,
      wie:
        'MiniBrowser on Xvfb, a new browser for each new profile, whose first frame holds up ours ' +
        "and the floor alike (the rows of the first frame); frames at the display's 60 Hz, the " +
        'page clock in whole milliseconds',
      async neuesProfil() {
        const browser = await starte();
        try {
          const seite = await browser.neueSeite();
          return { seite, schliesse: () => browser.schliesse() };
        } catch (fehler) {
          await browser.schliesse();
          throw fehler;
        }
      },
      schliesse: async () => {},
    };
  }
  // Frames as soon as there is something to draw, not on the ticks of a 60 Hz display, which
  // would round every figure to 16.7 ms.
  const browser =
    name === 'chromium'
      ? await starte({ schalter: ['--disable-frame-rate-limit', '--disable-gpu-vsync'] })
      : await starte({ einstellungen: { 'layout.frame_rate': 0 } });
  return {
    name: browser.name,
    version: browser.version.replace(/^firefox\//, ''),
    wie:
      name === 'chromium'
        ? 'headless, frames drawn as soon as there is something to draw'
        : 'headless, frames drawn as soon as there is something to draw (layout.frame_rate 0), ' +
          'the page clock in whole milliseconds',
    // A browser context of its own: a profile with nothing cached.
    async neuesProfil() {
      const seite = await browser.neueSeite();
      return { seite, schliesse: () => seite.schliesse() };
    },
    schliesse: () => browser.schliesse(),
  };
}
