// The browser tests' driver for Firefox: Debian's firefox-esr, headless, over WebDriver BiDi
// with puppeteer-core (no geckodriver; no browser of its own is downloaded).

import puppeteer from 'puppeteer-core';
import { sammleMeldungen } from './meldungen.mjs';
import { tastenAktionen } from './w3c.mjs';

// `einstellungen`: more preferences (the benchmarks' frame rate).
export async function starte({ einstellungen = {} } = {}) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
    // No background connections, which a closed network refuses.
    extraPrefsFirefox: {
      'app.update.disabledForTesting': true,
      'browser.safebrowsing.update.enabled': false,
      'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false,
      'extensions.update.enabled': false,
      ...einstellungen,
    },
  });
  return {
    name: 'Firefox',
    version: await browser.version(),
    grenzen: [],
    // Told as they come up: nothing.
    hinweise: [],
    async neueSeite({ breite = 800, hoehe = 600 } = {}) {
      // A context of its own; its tab, opened by us, has the focus (the first tab of a headless
      // Firefox has not, and Enter on a focused button then clicks nothing).
      const kontext = await browser.createBrowserContext();
      const seite = await kontext.newPage();
      await seite.setViewport({ width: breite, height: hoehe });
      const meldungen = sammleMeldungen(seite);
      return {
        geheZu: (url) => seite.goto(url),
        werte: (quelle, argumente) =>
          seite.evaluate((q, a) => (0, eval)(`(${q})`)(...a), quelle, argumente),
        // The protocol's own key values: puppeteer passes a single character through as it is.
        taste: async (taste) => {
          for (const { type, value } of tastenAktionen(taste)) {
            await (type === 'keyDown' ? seite.keyboard.down(value) : seite.keyboard.up(value));
          }
        },
        klickeBei: (x, y) => seite.mouse.click(x, y),
        meldungen: () => meldungen,
        schliesse: () => kontext.close(),
      };
    },
    schliesse: () => browser.close(),
  };
}
