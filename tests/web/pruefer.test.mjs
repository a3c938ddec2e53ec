// The page under outside auditors, in Debian's Chromium: axe-core (WCAG 2.2 AA and best
// practice) in five states of the page, Lighthouse's categories as the median of three runs, and
// Chromium's own check whether the site can be installed. The site is the one script/web builds,
// served by the tests' small server (gemeinsam.mjs). The environment names WENDARO_SITE; axe-core
// and Lighthouse come from npm (package.json) and load nothing from elsewhere.

import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { loadavg, tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { SCHALTER, starteChromium, starteChromiumMitProfil } from './chromium.mjs';
import { starteServer } from './gemeinsam.mjs';

const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

const PFAD = '/wendaro/pruefung/';
let server;

before(async () => {
  server = await starteServer(PFAD);
});

after(() => {
  server?.schliesse();
});

const TELEFON = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const DESKTOP = { viewport: { width: 1280, height: 800 } };

async function bereit(seite) {
  await seite.waitForSelector('html[data-bereit]', { state: 'attached' });
  await seite.waitForFunction(() => document.querySelector('#Kursbild canvas').width > 0);
}

// ---- axe-core ---------------------------------------------------------------------------------

// The states of the page, each audited from a fresh start. With a modal dialog open, axe audits
// the dialog alone, as only it can be reached then.
const ZUSTAENDE = [
  { name: 'desktop, on load', geraet: DESKTOP },
  { name: 'desktop, the verdict box open', geraet: DESKTOP, urteil: true },
  { name: 'desktop, the check box ticked', geraet: DESKTOP, haken: true },
  { name: 'phone, on load', geraet: TELEFON },
  { name: 'phone, the verdict box open', geraet: TELEFON, urteil: true },
];

test('axe-core: no violation of WCAG 2.2 AA or best practice in five states of the page', async (t) => {
  const browser = await starteChromium();
  try {
    for (const zustand of ZUSTAENDE) {
      const kontext = await browser.newContext(zustand.geraet);
      try {
        const seite = await kontext.newPage();
        await seite.goto(server.basis);
        await bereit(seite);
        if (zustand.haken) {
          await seite.click('#CheckBox1');
          assert.equal(await seite.locator('#AndersKurslabel').isVisible(), true);
        }
        if (zustand.urteil) {
          await seite.press('#EndkursEdit', 'Enter');
          await seite.waitForSelector('dialog[open]');
        }
        await seite.addScriptTag({ path: AXE });
        const ergebnis = await seite.evaluate(() =>
          window.axe.run(document, {
            runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'],
            resultTypes: ['violations', 'incomplete'],
          }),
        );
        const liste = (befunde) =>
          befunde.map((b) => `${b.id} (${b.impact}): ${b.nodes.map((k) => k.target.join(' ')).join(', ')}`);
        assert.deepEqual(liste(ergebnis.violations), [], `${zustand.name}: violations`);
        // Left for a human to review: told, and an ARIA attribute the element's role forbids is
        // not among them.
        const offen = liste(ergebnis.incomplete);
        assert.deepEqual(
          offen.filter((b) => b.startsWith('aria-prohibited-attr')),
          [],
          `${zustand.name}: names on elements whose role takes none`,
        );
        for (const b of offen) {
          t.diagnostic(`axe, ${zustand.name}: to review: ${b}`);
        }
        t.diagnostic(`axe ${ergebnis.testEngine.version}, ${zustand.name}: ${ergebnis.passes.length} rules passed, no violation`);
      } finally {
        await kontext.close();
      }
    }
  } finally {
    await browser.close();
  }
});

// ---- Lighthouse -------------------------------------------------------------------------------

const median = (werte) => [...werte].sort((a, b) => a - b)[Math.floor(werte.length / 2)];

test("Lighthouse, median of three runs: accessibility, best practices and SEO 100; performance told", async (t) => {
  const chrome = await chromeLauncher.launch({
    chromePath: '/usr/bin/chromium',
    chromeFlags: [...SCHALTER.filter((s) => s !== '--headless'), '--headless=new'],
  });
  const kategorien = ['performance', 'accessibility', 'best-practices', 'seo'];
  const laeufe = [];
  try {
    for (let lauf = 0; lauf < 3; ++lauf) {
      const { lhr } = await lighthouse(server.basis, {
        port: chrome.port,
        output: 'json',
        logLevel: 'error',
        onlyCategories: kategorien,
      });
      assert.equal(lhr.runtimeError, undefined, lhr.runtimeError?.message);
      laeufe.push(lhr);
    }
  } finally {
    chrome.kill();
  }
  const punkte = Object.fromEntries(
    kategorien.map((k) => [k, median(laeufe.map((l) => Math.round(l.categories[k].score * 100)))]),
  );
  t.diagnostic(
    `Lighthouse ${laeufe[0].lighthouseVersion}, medians of 3: ` +
      kategorien.map((k) => `${k} ${punkte[k]} (${laeufe.map((l) => Math.round(l.categories[k].score * 100)).join(', ')})`).join('; ') +
      `; machine load ${loadavg()[0].toFixed(2)}`,
  );
  // What each category holds against the page, in the run that gave its median.
  const verfehlt = (lhr, kategorie) =>
    lhr.categories[kategorie].auditRefs
      .map((r) => lhr.audits[r.id])
      .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative' && a.scoreDisplayMode !== 'manual');
  const mitMedian = (kategorie) =>
    laeufe.find((l) => Math.round(l.categories[kategorie].score * 100) === punkte[kategorie]);
  for (const kategorie of kategorien) {
    for (const a of verfehlt(mitMedian(kategorie), kategorie)) {
      t.diagnostic(`Lighthouse ${kategorie}: ${a.id} ${a.displayValue ?? ''} (score ${a.score}): ${a.title}`);
    }
  }
  for (const kategorie of ['accessibility', 'best-practices', 'seo']) {
    const offen = verfehlt(mitMedian(kategorie), kategorie).map((a) => `${a.id}: ${a.title}`);
    assert.deepEqual(offen, [], `${kategorie}: failed audits`);
    assert.equal(punkte[kategorie], 100, kategorie);
  }
});

// ---- Installing -------------------------------------------------------------------------------

test("Chromium's installability check, in a kept profile: no errors", async () => {
  const profil = mkdtempSync(path.join(tmpdir(), 'wendaro-profil-'));
  const kontext = await starteChromiumMitProfil(profil, DESKTOP);
  try {
    const seite = kontext.pages()[0] ?? (await kontext.newPage());
    await seite.goto(server.basis);
    await bereit(seite);
    await seite.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const cdp = await kontext.newCDPSession(seite);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
  } finally {
    await kontext.close();
    rmSync(profil, { recursive: true, force: true });
  }
});
