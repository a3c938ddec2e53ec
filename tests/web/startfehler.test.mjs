// A start that fails says so in the page, in German, with "Neu laden": each file the start needs
// withheld or spoilt by the tests' small server (gemeinsam.mjs), and a browser without
// WebAssembly. A normal start never shows the message, and a service worker that cannot fill its
// cache keeps no one from the drill. The environment names WENDARO_SITE and KERN_NATIV.

import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { starteChromium } from './chromium.mjs';
import { aufgaben, gebaut, SAAT, site, starteServer, zeitFuer } from './gemeinsam.mjs';

const PFAD = '/wendaro/start/';
// Path below PFAD -> { status, body, typ } instead of the site's file.
const ersetzt = new Map();
let server;
let basis;
let browser;

before(async () => {
  server = await starteServer(PFAD, { ersetzt });
  basis = server.basis;
  browser = await starteChromium();
});

after(async () => {
  await browser?.close();
  server?.schliesse();
});

const wasm = gebaut('wendaro.wasm');
const wasmBytes = readFileSync(path.join(site, wasm));
const fehlt = { status: 404, body: 'Not Found', typ: 'text/plain' };
// What a proxy sends when it cannot reach the server, with a status that says all is well.
const PROXYSEITE = {
  status: 200,
  body: '<!DOCTYPE html><html><body><h1>Gateway Timeout</h1><p>The proxy server did not respond.</p></body></html>',
  typ: 'text/html',
};

// Each broken start: what is done to it, and the cause the page names (index.html's paragraphs).
const FAELLE = [
  { name: 'the WebAssembly missing', ersetzt: { [wasm]: fehlt }, grund: 'wasm-fehlt', nennt: /wendaro\.wasm, fehlt/ },
  {
    name: 'the WebAssembly cut short',
    ersetzt: { [wasm]: { status: 200, body: wasmBytes.subarray(0, wasmBytes.length >> 1), typ: 'application/wasm' } },
    grund: 'wasm-kaputt',
    nennt: /wendaro\.wasm, kam unvollständig oder beschädigt an/,
  },
  { name: "a proxy's error page for the WebAssembly", ersetzt: { [wasm]: PROXYSEITE }, grund: 'kein-wasm', nennt: /Statt des WebAssembly-Moduls wendaro\.wasm/ },
  { name: 'wendaro.js missing', ersetzt: { [gebaut('wendaro.js')]: fehlt }, grund: 'kern', nennt: /wendaro\.js, fehlt/ },
  { name: "the page's start.js missing", ersetzt: { [gebaut('start.js')]: fehlt }, grund: 'seite', nennt: /Skripte der Seite/ },
  { name: 'a module of the page missing', ersetzt: { [gebaut('dialoge.js')]: fehlt }, grund: 'seite', nennt: /Skripte der Seite/ },
  {
    name: 'a browser without WebAssembly',
    ersetzt: {},
    vorher: () => {
      delete globalThis.WebAssembly;
    },
    grund: 'browser',
    nennt: /kein WebAssembly/,
  },
];

// The toolchain's and the browser's words that a failed start showed before.
const ENGLISCH = /Aborted|RuntimeError|CompileError|TypeError|failed|fetch|Error|undefined/;

async function neuerKontext(vorher) {
  const kontext = await browser.newContext({ viewport: { width: 800, height: 600 } });
  await kontext.clock.setFixedTime(zeitFuer(SAAT));
  if (vorher) {
    await kontext.addInitScript(vorher);
  }
  return kontext;
}

// What the page shows of the start's message: null while it is out of sight, else the causes'
// paragraphs on show and the whole text.
const startfehler = (seite) =>
  seite.evaluate(() => {
    const e = document.getElementById('startfehler');
    if (!e.checkVisibility()) {
      return null;
    }
    return {
      gruende: [...e.querySelectorAll('[data-grund]')].filter((p) => p.checkVisibility()).map((p) => p.dataset.grund),
      text: e.innerText,
    };
  });

async function bereit(seite) {
  await seite.waitForSelector('html[data-bereit]', { state: 'attached' });
  await seite.waitForFunction(() => document.querySelector('#Kursbild canvas')?.width > 0);
}

for (const fall of FAELLE) {
  test(`a failed start says why, in German, and "Neu laden" starts again: ${fall.name}`, async () => {
    ersetzt.clear();
    for (const [datei, e] of Object.entries(fall.ersetzt)) {
      ersetzt.set(datei, e);
    }
    const kontext = await neuerKontext(fall.vorher);
    try {
      const seite = await kontext.newPage();
      await seite.goto(basis);
      await seite.waitForFunction(() => document.getElementById('startfehler').checkVisibility());
      const meldung = await startfehler(seite);
      assert.deepEqual(meldung.gruende, [fall.grund]);
      assert.match(meldung.text, /^Wendaro kann nicht starten\./);
      assert.match(meldung.text, fall.nennt);
      // The page shows its message in the window's stead, and nothing of the toolchain's: no box,
      // no English.
      assert.equal(await seite.locator('#fenster').isVisible(), false);
      const text = await seite.evaluate(() => document.body.innerText);
      assert.doesNotMatch(text, ENGLISCH);
      assert.equal(await seite.locator('dialog').count(), 0);

      // "Neu laden" loads the page again: once the server has it right, Wendaro starts; a browser
      // without WebAssembly says the same again.
      ersetzt.clear();
      await seite.evaluate(() => {
        window.vorDemNeuladen = true;
      });
      await Promise.all([seite.waitForEvent('load'), seite.getByRole('button', { name: 'Neu laden' }).click()]);
      assert.equal(await seite.evaluate(() => window.vorDemNeuladen), undefined);
      if (fall.vorher) {
        await seite.waitForFunction(() => document.getElementById('startfehler').checkVisibility());
        assert.deepEqual((await startfehler(seite)).gruende, [fall.grund]);
      } else {
        await bereit(seite);
        assert.equal(await startfehler(seite), null);
      }
    } finally {
      await kontext.close();
    }
  });
}

test("without JavaScript the page says so, in German, in the window's stead", async () => {
  ersetzt.clear();
  const kontext = await browser.newContext({ viewport: { width: 800, height: 600 }, javaScriptEnabled: false });
  try {
    const seite = await kontext.newPage();
    await seite.goto(basis);
    assert.equal(await seite.locator('#fenster').isVisible(), false);
    const text = await seite.locator('#startfehler').innerText();
    assert.match(text, /^Wendaro kann nicht starten\.\n/);
    assert.match(text, /Wendaro braucht JavaScript/);
    assert.doesNotMatch(text, /Skripte der Seite/);
    assert.equal(await seite.getByRole('button', { name: 'Neu laden' }).isVisible(), true);
  } finally {
    await kontext.close();
  }
});

test('a start that works never shows the message, not even while it loads', async () => {
  ersetzt.clear();
  // Looked at once the page is parsed (its scripts have run; the core is still loading), and at
  // every frame until the window stands.
  const kontext = await neuerKontext(() => {
    window.startfehlerGesehen = [];
    const schaue = (wann) => {
      if (document.getElementById('startfehler')?.checkVisibility()) {
        window.startfehlerGesehen.push(wann);
      }
    };
    document.addEventListener('DOMContentLoaded', () => schaue('parsed'));
    const jedesBild = () => {
      schaue('frame');
      if (!document.documentElement.hasAttribute('data-bereit')) {
        requestAnimationFrame(jedesBild);
      }
    };
    requestAnimationFrame(jedesBild);
  });
  try {
    const seite = await kontext.newPage();
    await seite.goto(basis);
    await bereit(seite);
    assert.deepEqual(await seite.evaluate(() => window.startfehlerGesehen), []);
    assert.equal(await startfehler(seite), null);
  } finally {
    await kontext.close();
  }
});

test('a service worker that cannot fill its cache keeps no one from the drill', async () => {
  const [erste] = aufgaben(SAAT, 1);
  // A picture the first task does not show is missing on the server.
  const andere = readdirSync(path.join(site, 'img')).find((b) => `img/${b}` !== erste.datei);
  ersetzt.clear();
  ersetzt.set(`img/${andere}`, fehlt);
  // How the worker the page registers ends: activated, or redundant when its install failed.
  const kontext = await neuerKontext(() => {
    const registriere = ServiceWorkerContainer.prototype.register;
    ServiceWorkerContainer.prototype.register = function (...argumente) {
      const registrierung = registriere.apply(this, argumente);
      registrierung.then((r) => {
        const w = r.installing;
        w?.addEventListener('statechange', () => {
          if (w.state === 'redundant' || w.state === 'activated') {
            window.dienstZustand = w.state;
          }
        });
      });
      return registrierung;
    };
  });
  try {
    const seite = await kontext.newPage();
    const fehler = [];
    seite.on('pageerror', (e) => fehler.push(e));
    await seite.goto(basis);
    await bereit(seite);
    await seite.waitForFunction(() => window.dienstZustand !== undefined, null, { timeout: 10_000 });
    assert.equal(await seite.evaluate(() => window.dienstZustand), 'redundant');
    assert.equal(await seite.evaluate(() => navigator.serviceWorker.controller), null);
    // The drill goes on, online.
    await seite.fill('#EndkursEdit', String(erste.richtig));
    await seite.press('#EndkursEdit', 'Enter');
    const kasten = await seite.waitForSelector('dialog[open] .text');
    assert.match(await kasten.innerText(), /^Richtig!\n/);
    assert.equal(await startfehler(seite), null);
    assert.deepEqual(fehler, []);
  } finally {
    ersetzt.clear();
    await kontext.close();
  }
});
