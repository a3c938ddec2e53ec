// The site as an app, driven in Debian's Chromium with Playwright: offline after one visit, a new
// build replacing the old cache, the page on a phone's screen and on a desktop's, the manifest and
// its icons. The site is the one script/web builds, served by the tests' small server
// (gemeinsam.mjs) under a sub-path with no HTTP caching at all, so that whatever comes without the
// network came from the service worker. The environment names WENDARO_SITE, KERN_NATIV (the native
// core's answers), DJPEG and CMAKE.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { starteChromium } from './chromium.mjs';
import {
  aufgaben,
  djpegVon,
  fakten,
  gebaut,
  naechsterBau,
  geschirmt,
  gleichesBild,
  muster,
  pixelVon,
  SAAT,
  schlicht,
  site,
  starteServer,
  stehtWieLayout,
  zeitFuer,
} from './gemeinsam.mjs';

const hier = path.dirname(fileURLToPath(import.meta.url));
const quelle = path.resolve(hier, '../..');

const version = readFileSync(path.join(quelle, 'CMakeLists.txt'), 'utf8').match(/project\(Wendaro VERSION (\S+)/)[1];

// The page's seed is the time of day; this one's first tasks show different pictures.
const ZEIT = zeitFuer(SAAT);
// The native engine's first tasks, with the right heading as it is typed.
const aufgabenDerSaat = (anzahl) => aufgaben(SAAT, anzahl).map((a) => ({ ...a, richtig: String(a.richtig) }));

// What the service worker keeps: the page, its stylesheets, scripts, WebAssembly, font, icon,
// manifest and the fourteen pictures; not itself, not the font's licence, not the icons that
// only installing the site needs.
const BILDER = ['60', '90', '120', '150', '180', '270', '450'].flatMap((g) => [`img/${g}-links.jpg`, `img/${g}-rechts.jpg`]);
const GEHALTEN = [
  'index.html',
  'wendaro.css',
  'schmal.css',
  'bilder.js',
  'dialoge.js',
  'fehlergrenze.js',
  'start.js',
  'steuerelemente.js',
  'tasten.js',
  'zugang.js',
  'wendaro.js',
  'wendaro.wasm',
  'schrift/WendaroSans-Regular.woff2',
  'schrift/WendaroSans-Bold.woff2',
  'wendaro.svg',
  'wendaro-32.png',
  'wendaro.webmanifest',
  ...BILDER,
].sort();

// ---- The server: one site folder under PFAD ----------------------------------------------------

const PFAD = '/wendaro/app/';
let wurzel = site;
let server;
let basis;
let browser;

before(async () => {
  server = await starteServer(PFAD, { wurzel: () => wurzel });
  basis = server.basis;
  browser = await starteChromium();
});

after(async () => {
  await browser?.close();
  server?.schliesse();
});

// ---- Pages ------------------------------------------------------------------------------------

const TELEFON = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const DESKTOP = { viewport: { width: 1280, height: 800 } };

// A context with the seed's time of day; every tone started and every box shown is noted.
async function kontextMit(optionen) {
  const kontext = await browser.newContext(optionen);
  await kontext.clock.setFixedTime(ZEIT);
  await kontext.addInitScript(() => {
    window.beobachtet = { toene: 0, kaesten: [] };
    const starte = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...a) {
      ++window.beobachtet.toene;
      return starte.apply(this, a);
    };
    const zeige = HTMLDialogElement.prototype.showModal;
    HTMLDialogElement.prototype.showModal = function () {
      window.beobachtet.kaesten.push(this.querySelector('.text').innerText);
      return zeige.call(this);
    };
  });
  return kontext;
}

async function bereit(seite) {
  await seite.waitForSelector('html[data-bereit]', { state: 'attached' });
  await seite.waitForFunction(() => document.querySelector('#Kursbild canvas').width > 0);
}

async function oeffne(optionen) {
  const kontext = await kontextMit(optionen);
  const seite = await kontext.newPage();
  const fehler = [];
  seite.on('pageerror', (e) => fehler.push(e));
  await seite.goto(basis);
  await bereit(seite);
  return { kontext, seite, fehler };
}

// The service worker has the page, and the site's caches by name, each with its files by their
// plain names.
async function gehalten(seite) {
  await seite.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const ergebnis = await seite.evaluate(async (ordner) => {
    const ergebnis = {};
    for (const name of await caches.keys()) {
      const c = await caches.open(name);
      ergebnis[name] = (await c.keys()).map((r) => r.url.slice(ordner.length));
    }
    return ergebnis;
  }, basis);
  for (const name of Object.keys(ergebnis)) {
    ergebnis[name] = ergebnis[name].map(schlicht).sort();
  }
  return ergebnis;
}

// The task on show is the one with this heading, once the handler that poses it has gone on.
async function zeigtKurs(seite, kurs) {
  await seite
    .waitForFunction((k) => document.getElementById('AktKursLabel').textContent === k, kurs, { timeout: 5000 })
    .catch(() => {});
  assert.equal(await seite.locator('#AktKursLabel').textContent(), kurs);
}

const kasten = (seite) => seite.evaluate(() => document.querySelector('dialog[open] .text')?.innerText ?? null);
// A right answer's verdict: its first line, and the whole up to the time.
const RICHTIG = fakten.kUrteilRichtig.split('\r\n')[0];
const RICHTIG_BIS_ZUR_ZEIT = new RegExp(`^${muster(fakten.kUrteilRichtig.split('{Zeit}')[0])}`);

// Answers the task on show with the right heading and closes the verdict box with Enter.
async function beantworte(seite, aufgabe) {
  await seite.fill('#EndkursEdit', aufgabe.richtig);
  await seite.press('#EndkursEdit', 'Enter');
  assert.match((await kasten(seite)) ?? '', RICHTIG_BIS_ZUR_ZEIT);
  await seite.keyboard.press('Enter');
  await seite.waitForFunction(() => !document.querySelector('dialog[open]'));
}

// The picture as the screen shows it is the file's, each picture pixel as massstab x massstab
// device pixels.
async function zeigtBild(seite, datei, massstab) {
  gleichesBild(await geschirmt(seite, '#Kursbild canvas'), djpegVon(datei), datei, massstab);
}

// ---- The tests --------------------------------------------------------------------------------

test('after one visit the site works without the network: a task, its picture, a verdict', async () => {
  const liste = aufgabenDerSaat(120);
  // Enough tasks to show every picture once.
  const bis = liste.findIndex((_, i) => new Set(liste.slice(0, i + 1).map((a) => a.datei)).size === BILDER.length);
  assert.ok(bis > 0, 'the seed shows all pictures within 120 tasks');
  const { kontext, seite, fehler } = await oeffne(DESKTOP);
  try {
    // The first visit keeps exactly the site's files, in one cache named by version and hash.
    const caches = await gehalten(seite);
    const [name] = Object.keys(caches);
    assert.match(name, new RegExp(`^Wendaro ${version.replaceAll('.', '\\.')}-[0-9a-f]{16} ${basis}$`));
    assert.deepEqual(caches, { [name]: GEHALTEN });

    await kontext.setOffline(true);
    await seite.reload();
    await bereit(seite);
    await zeigtKurs(seite, liste[0].kurs);
    await zeigtBild(seite, liste[0].datei, 1);
    await beantworte(seite, liste[0]);
    // Every picture comes, ahead or as its task needs it, without the network.
    const gesehen = new Set([liste[0].datei]);
    for (const aufgabe of liste.slice(1, bis + 1)) {
      await zeigtKurs(seite, aufgabe.kurs);
      if (!gesehen.has(aufgabe.datei)) {
        gesehen.add(aufgabe.datei);
        await zeigtBild(seite, aufgabe.datei, 1);
      }
      await seite.click('#NeuButton');
    }
    assert.equal(gesehen.size, BILDER.length);
    assert.deepEqual(await seite.evaluate((kopf) => window.beobachtet.kaesten.filter((k) => !k.startsWith(kopf)), RICHTIG), []);
    // Nothing was kept beyond the site's files.
    assert.deepEqual(await gehalten(seite), { [name]: GEHALTEN });
    assert.deepEqual(fehler, []);
  } finally {
    await kontext.close();
  }
});

test("a new build's files replace the old cache at the next visit", async () => {
  const neu = mkdtempSync(path.join(tmpdir(), 'wendaro-app-'));
  const { kontext, seite } = await oeffne(DESKTOP);
  try {
    const [alt] = Object.keys(await gehalten(seite));
    // The next build: one changed script, the worker written anew as the build does.
    naechsterBau(neu);
    wurzel = neu;

    // This visit still shows the old build, from its cache, and fetches the new one.
    await seite.reload();
    await bereit(seite);
    assert.equal(await seite.evaluate(() => 'neuerBau' in document.documentElement.dataset), false);
    let namen;
    for (let versuch = 0; versuch < 200; ++versuch) {
      namen = await seite.evaluate(() => caches.keys());
      if (namen.length === 1 && namen[0] !== alt) {
        break;
      }
      await seite.waitForTimeout(100);
    }
    const caches = await gehalten(seite);
    const [name] = Object.keys(caches);
    assert.deepEqual(Object.keys(caches), namen);
    assert.notEqual(name, alt);
    assert.deepEqual(caches[name], GEHALTEN);

    // The next one, even without the network, is the new build.
    await kontext.setOffline(true);
    await seite.reload();
    await bereit(seite);
    assert.equal(await seite.evaluate(() => 'neuerBau' in document.documentElement.dataset), true);
    await beantworte(seite, aufgabenDerSaat(1)[0]);
  } finally {
    wurzel = site;
    await kontext.close();
    rmSync(neu, { recursive: true, force: true });
  }
});

test('a phone, 360 x 640 at 3x with touch and no service worker: one column, whole, tapped', async () => {
  const [erste, zweite] = aufgabenDerSaat(2);
  const { kontext, seite, fehler } = await oeffne({ ...TELEFON, serviceWorkers: 'block' });
  try {
    const breiteOk = () => seite.evaluate(() => document.documentElement.scrollWidth <= innerWidth);
    assert.equal(await breiteOk(), true, 'no horizontal scrolling');
    // The field asks for the digit keypad, whose Enter says "Los".
    assert.equal(await seite.getAttribute('#EndkursEdit', 'inputmode'), 'numeric');
    assert.equal(await seite.getAttribute('#EndkursEdit', 'enterkeyhint'), 'go');
    // The picture whole and sharp: each of its pixels three by three device pixels.
    await zeigtBild(seite, erste.datei, 3);
    // Every control on the screen, the buttons and the check box big enough to touch.
    await seite.tap('#CheckBox1');
    assert.equal(await seite.locator('#AndersKurslabel').isVisible(), true);
    assert.equal(await breiteOk(), true, 'no horizontal scrolling with the turn as text');
    for (const e of await seite.locator('#fenster > :not([hidden])').all()) {
      const r = await e.boundingBox();
      assert.ok(r.x >= 0 && r.x + r.width <= 360, `${await e.evaluate((x) => x.id || x.className)} within the width`);
    }
    for (const ziel of ['#GoButton', '#NeuButton', 'label:has(#CheckBox1)']) {
      const r = await seite.locator(ziel).boundingBox();
      assert.ok(r.width >= 44 && r.height >= 44, `${ziel}: ${r.width} x ${r.height}`);
    }

    // With the keypad up (the page gets shorter), the task, the field and "OK" stay in view.
    await seite.setViewportSize({ width: 360, height: 330 });
    await seite.tap('#EndkursEdit');
    for (const ziel of ['#AktKursLabel', '#Kursbild', '#EndkursEdit', '#GoButton']) {
      const r = await seite.locator(ziel).boundingBox();
      assert.ok(r.y >= 0 && r.y + r.height <= 330, `${ziel} above the keypad`);
    }
    // The keypad types the answer; a character other than a digit beeps and stays out.
    for (const zeichen of [...erste.richtig.slice(0, 1), ',', ...erste.richtig.slice(1)]) {
      await seite.keyboard.insertText(zeichen);
    }
    assert.equal(await seite.inputValue('#EndkursEdit'), erste.richtig);
    assert.equal(await seite.evaluate(() => window.beobachtet.toene), 1);
    await seite.tap('#GoButton');
    assert.match((await kasten(seite)) ?? '', RICHTIG_BIS_ZUR_ZEIT);
    // The box fits the screen, and its "OK" is big enough to touch.
    const box = await seite.locator('dialog[open]').boundingBox();
    assert.ok(box.x >= 0 && box.x + box.width <= 360 && box.y >= 0 && box.y + box.height <= 330, 'the box on the screen');
    const ok = await seite.locator('dialog[open] button').boundingBox();
    assert.ok(ok.width >= 44 && ok.height >= 44, `the box's OK: ${ok.width} x ${ok.height}`);
    await seite.tap('dialog[open] button');
    await seite.waitForFunction(() => !document.querySelector('dialog[open]'));
    await zeigtKurs(seite, zweite.kurs);

    // The keypad's Enter submits as well.
    await seite.tap('#EndkursEdit');
    await seite.keyboard.insertText(zweite.richtig);
    await seite.keyboard.press('Enter');
    assert.match((await kasten(seite)) ?? '', new RegExp(`^${muster(`${RICHTIG}\r\n`)}`));
    // All of it as a plain page.
    assert.deepEqual(await seite.evaluate(() => navigator.serviceWorker.getRegistrations()), []);
    assert.deepEqual(fehler, []);
  } finally {
    await kontext.close();
  }
});

test('a desktop, 1280 x 800 with a mouse: the window as the layout places it', async () => {
  const { kontext, seite } = await oeffne(DESKTOP);
  try {
    await seite.click('#CheckBox1');
    await stehtWieLayout(seite);
    await zeigtBild(seite, aufgabenDerSaat(1)[0].datei, 1);
  } finally {
    await kontext.close();
  }
});

// Each control's place and size in the window as it stands, its text, and whether it shows.
const steuerelemente = (seite) =>
  seite.evaluate(() => {
    const fenster = document.getElementById('fenster');
    const f = fenster.getBoundingClientRect();
    return [...fenster.children].map((aussen) => {
      const r = aussen.getBoundingClientRect();
      const element = aussen.querySelector('input') ?? aussen;
      return {
        id: element.id,
        ort: [r.left - f.left - fenster.clientLeft, r.top - f.top - fenster.clientTop, r.width, r.height],
        text: element.type === 'text' ? element.value : aussen.textContent,
        sichtbar: aussen.checkVisibility(),
      };
    });
  });

for (const [name, optionen] of [
  ['a desktop', DESKTOP],
  ['a phone', TELEFON],
]) {
  test(`${name}: the window stands as the page comes, before its modules run, and start.js takes it over`, async () => {
    const kontext = await kontextMit(optionen);
    let lass;
    const gehalten = new Promise((r) => {
      lass = r;
    });
    await kontext.route('**/start.*.js', async (weg) => {
      await gehalten;
      await weg.continue();
    });
    try {
      const seite = await kontext.newPage();
      await seite.goto(basis, { waitUntil: 'commit' });
      // Past the window and its fitting script, which waits for the stylesheets; with the fonts.
      await seite.waitForSelector('#ansage', { state: 'attached' });
      await seite.evaluate(() => document.fonts.ready.then(() => undefined));

      assert.equal(await seite.title(), fakten.kCaption);
      assert.equal(await seite.locator('h1').textContent(), fakten.kCaption);
      const vorher = await steuerelemente(seite);
      assert.deepEqual(
        vorher.map(({ id, text, sichtbar }) => ({ id, text, sichtbar })),
        fakten.kSteuerelemente.map((id) => ({ id, text: fakten.kText[id], sichtbar: fakten.kSichtbar[id] === 1 })),
      );
      const spalte = optionen === TELEFON;
      assert.equal(await seite.evaluate(() => document.getElementById('fenster').classList.contains('spalte')), spalte);
      // On the desktop each control on show at the layout's place, in its size but for a label's.
      for (const { id, ort } of spalte ? [] : vorher.filter((e) => e.sichtbar)) {
        const teil = fakten.kArt[id] === 'Label' ? 2 : 4;
        assert.deepEqual(ort.slice(0, teil), fakten.kOrt[id].split(',').map(Number).slice(0, teil), `${id}: place`);
      }
      // Until the core is there, a click changes nothing: the check box stays clear.
      const kasten = await seite.locator('#CheckBox1').boundingBox();
      await seite.mouse.click(kasten.x + kasten.width / 2, kasten.y + kasten.height / 2);
      assert.equal(await seite.evaluate(() => document.getElementById('CheckBox1').checked), false);
      await seite.evaluate(() => {
        window.vorDemKern = [...document.querySelectorAll('#fenster *')];
      });

      lass();
      await bereit(seite);
      // The same elements, none added, nothing moved but the labels' texts, and the core's task in them.
      assert.equal(
        await seite.evaluate(() => {
          const jetzt = [...document.querySelectorAll('#fenster *')];
          return jetzt.length === window.vorDemKern.length && jetzt.every((e, i) => e === window.vorDemKern[i]);
        }),
        true,
      );
      const nachher = await steuerelemente(seite);
      for (const [i, { id, ort }] of vorher.entries()) {
        // A label fits its new text, its left edge staying.
        const teil = fakten.kArt[id] === 'Label' ? 2 : 4;
        assert.deepEqual(nachher[i].ort.slice(0, teil), ort.slice(0, teil), `${id}: place`);
      }
      assert.equal(nachher.find((e) => e.id === 'AktKursLabel').text, aufgabenDerSaat(1)[0].kurs);
      assert.equal(await seite.evaluate(() => document.activeElement.id), 'EndkursEdit');
      // A click on the check box taken over reaches the core, which shows the turn as text.
      await seite.locator('#CheckBox1').click();
      await seite.waitForFunction(() => document.getElementById('Label2').checkVisibility());
      if (!spalte) {
        await stehtWieLayout(seite);
      }
    } finally {
      lass();
      await kontext.close();
    }
  });
}

test("the manifest: valid, installable, in the window's colours, its icons the program's at their sizes", async () => {
  const { kontext, seite } = await oeffne(DESKTOP);
  try {
    await gehalten(seite);
    const cdp = await kontext.newCDPSession(seite);
    const { url, errors, data } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    assert.equal(url, `${basis}wendaro.webmanifest`);
    // Chromium's own verdict: nothing keeps it from installing the site.
    // (The test's browser context is a private one, which Chromium does not install from.)
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);
    const manifest = JSON.parse(data);
    assert.equal(manifest.name, 'Wendaro');
    assert.equal(manifest.short_name, 'Wendaro');
    assert.equal(manifest.lang, 'de');
    assert.equal(manifest.display, 'standalone');
    assert.equal(new URL(manifest.start_url, url).href, basis);
    // Both colours are the window's face.
    const flaeche = await seite.evaluate(() => getComputedStyle(document.getElementById('fenster')).backgroundColor);
    for (const farbe of [manifest.background_color, manifest.theme_color]) {
      const [r, g, b] = farbe.match(/^#(..)(..)(..)$/).slice(1).map((x) => parseInt(x, 16));
      assert.equal(`rgb(${r}, ${g}, ${b})`, flaeche);
    }
    assert.deepEqual(
      manifest.icons.map((i) => [i.src, i.sizes, i.type]),
      [
        ['wendaro-192.png', '192x192', 'image/png'],
        ['wendaro-512.png', '512x512', 'image/png'],
      ],
    );
    for (const groesse of [192, 512]) {
      const antwort = await seite.request.get(new URL(`wendaro-${groesse}.png`, url).href);
      const png = await pixelVon(seite, await antwort.body());
      assert.deepEqual([png.breite, png.hoehe], [groesse, groesse]);
      // The program's icon: its SVG drawn by Chromium at that size differs only at the edges of
      // shapes, where two renderers smooth differently.
      const svg = await seite.evaluate(async (g) => {
        const bild = new Image(g, g);
        bild.src = 'wendaro.svg';
        await bild.decode();
        const c = new OffscreenCanvas(g, g);
        const k = c.getContext('2d');
        k.drawImage(bild, 0, 0, g, g);
        let binaer = '';
        for (const x of k.getImageData(0, 0, g, g).data) binaer += String.fromCharCode(x);
        return btoa(binaer);
      }, groesse).then((b64) => Buffer.from(b64, 'base64'));
      let summe = 0;
      for (let i = 0; i < svg.length; ++i) {
        summe += Math.abs(svg[i] - png.pixel[i]);
      }
      const mittel = summe / svg.length;
      assert.ok(mittel < 2, `${groesse} px: mean difference ${mittel.toFixed(2)} from the SVG`);
    }
  } finally {
    await kontext.close();
  }
});
