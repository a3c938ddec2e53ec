// The site served as a real web server serves it: Debian's nginx with the project's configuration
// (web/nginx/wendaro.conf, started by web/nginx/serviere.sh) on 127.0.0.1, under a sub-path. Each
// file's type, encoding and caching as sent; then, in Debian's Chromium with the browser's own HTTP
// cache at work, a first visit, a reload without the network and the update to a new build. The
// environment names WENDARO_SITE, KERN_NATIV and CMAKE.

import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdtempSync, readdirSync, readFileSync, renameSync, rmSync, symlinkSync } from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { starteChromium } from './chromium.mjs';
import { aufgaben, gebaut, naechsterBau, SAAT, site, zeitFuer } from './gemeinsam.mjs';

const hier = path.dirname(fileURLToPath(import.meta.url));
const quelle = path.resolve(hier, '../..');

// What each kind of file is sent as; a file without an ending is the font's licence.
const TYP = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.svg': 'image/svg+xml; charset=utf-8',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.woff2': 'font/woff2',
  '': 'text/plain; charset=utf-8',
};
// Pictures, icons and fonts are compressed already; everything else is sent compressed.
const SCHON_GEPACKT = new Set(['.png', '.jpg', '.woff2']);
// Named by their content: the module, the scripts but the service worker, the stylesheets, the
// fonts.
const benanntNachInhalt = (datei) => ['.js', '.css', '.wasm', '.woff2'].includes(path.extname(datei)) && datei !== 'sw.js';
const LANGE = 'public, max-age=31536000, immutable';

const PFAD = '/wendaro/server/';
// nginx serves the link `aktuell`, which the update points at another build.
const ablage = mkdtempSync(path.join(tmpdir(), 'wendaro-server-'));
const aktuell = path.join(ablage, 'aktuell');
let nginx;
let nginxMeldungen = '';
let basis;
let browser;

// The site's files by path, without the precompressed copies.
function dateienVon(ordner, unter = '') {
  return readdirSync(path.join(ordner, unter), { withFileTypes: true }).flatMap((e) => {
    const relativ = path.posix.join(unter, e.name);
    if (e.isDirectory()) {
      return dateienVon(ordner, relativ);
    }
    return /\.(br|gz)$/.test(e.name) ? [] : [relativ];
  });
}

function zeigeAuf(ziel) {
  const neu = `${aktuell}.neu`;
  symlinkSync(ziel, neu);
  renameSync(neu, aktuell);
}

const freierPort = () =>
  new Promise((fertig, fehlschlag) => {
    const s = net.createServer();
    s.on('error', fehlschlag);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => fertig(port));
    });
  });

// One GET as sent, body not decoded.
function hole(pfad, kopf = {}) {
  return new Promise((fertig, fehlschlag) => {
    http
      .get(new URL(pfad, basis), { headers: kopf, agent: false }, (antwort) => {
        const teile = [];
        antwort.on('data', (t) => teile.push(t));
        antwort.on('end', () => fertig({ status: antwort.statusCode, kopf: antwort.headers, koerper: Buffer.concat(teile) }));
      })
      .on('error', fehlschlag);
  });
}

before(async () => {
  zeigeAuf(site);
  const port = await freierPort();
  basis = `http://127.0.0.1:${port}${PFAD}`;
  nginx = spawn(path.join(quelle, 'web/nginx/serviere.sh'), [aktuell, String(port), PFAD], {
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  nginx.stderr.on('data', (t) => {
    nginxMeldungen += t;
  });
  const beendet = new Promise((fertig) => nginx.on('exit', fertig));
  for (let versuch = 0; ; ++versuch) {
    const bereit = await hole('').then(
      (a) => a.status === 200,
      () => false,
    );
    if (bereit) {
      break;
    }
    const ende = await Promise.race([beendet, new Promise((f) => setTimeout(() => f(null), 100))]);
    assert.ok(ende === null && versuch < 100, `nginx did not come up: ${nginxMeldungen}`);
  }
  browser = await starteChromium();
});

after(async () => {
  await browser?.close();
  if (nginx && nginx.exitCode === null) {
    const beendet = new Promise((fertig) => nginx.on('exit', fertig));
    nginx.kill('SIGTERM');
    await beendet;
  }
  rmSync(ablage, { recursive: true, force: true });
});

// ---- HTTP --------------------------------------------------------------------------------------

test("each file as sent: its type, brotli where it is offered and gzip otherwise, and its caching", async () => {
  const dateien = dateienVon(site);
  assert.ok(dateien.includes('index.html') && dateien.includes('sw.js'));
  for (const datei of dateien) {
    const inhalt = readFileSync(path.join(site, datei));
    const endung = path.extname(datei);
    const packt = !SCHON_GEPACKT.has(endung);
    if (benanntNachInhalt(datei)) {
      const hash = datei.match(/\.([0-9a-f]{8})\.[^./]+$/)?.[1];
      assert.equal(hash, createHash('sha256').update(inhalt).digest('hex').slice(0, 8), `${datei}: named by its content`);
    }
    for (const [angeboten, erwartet] of [
      ['gzip, deflate, br', 'br'],
      ['gzip, deflate', 'gzip'],
      ['identity', undefined],
    ]) {
      const wo = `${datei} (Accept-Encoding: ${angeboten})`;
      const a = await hole(datei, { 'accept-encoding': angeboten });
      assert.equal(a.status, 200, wo);
      assert.equal(a.kopf['content-type'], TYP[endung], `${wo}: type`);
      assert.equal(a.kopf['cache-control'], benanntNachInhalt(datei) ? LANGE : 'no-cache', `${wo}: caching`);
      assert.equal(a.kopf['x-content-type-options'], 'nosniff', wo);
      const kodierung = packt ? erwartet : undefined;
      assert.equal(a.kopf['content-encoding'], kodierung, `${wo}: encoding`);
      const entpackt = { br: brotliDecompressSync, gzip: gunzipSync }[kodierung]?.(a.koerper) ?? a.koerper;
      assert.ok(entpackt.equals(inhalt), `${wo}: the file's bytes`);
      if (packt) {
        assert.equal(a.kopf.vary, 'Accept-Encoding', wo);
        if (kodierung) {
          assert.ok(a.koerper.length < inhalt.length, `${wo}: smaller than the file`);
        }
      }
    }
  }
});

test('the folder is the page; an unchanged file costs a 304; a missing one is a 404 not kept', async () => {
  const seite = await hole('', { 'accept-encoding': 'br' });
  assert.equal(seite.status, 200);
  assert.equal(seite.kopf['content-type'], TYP['.html']);
  assert.equal(seite.kopf['cache-control'], 'no-cache');
  assert.ok(brotliDecompressSync(seite.koerper).equals(readFileSync(path.join(site, 'index.html'))));
  for (const datei of ['index.html', 'sw.js', 'img/90-links.jpg']) {
    const erste = await hole(datei, { 'accept-encoding': 'br' });
    assert.ok(erste.kopf.etag, `${datei}: ETag`);
    const wieder = await hole(datei, { 'accept-encoding': 'br', 'if-none-match': erste.kopf.etag });
    assert.equal(wieder.status, 304, datei);
    assert.equal(wieder.kopf['cache-control'], 'no-cache', datei);
  }
  // A name with a hash that is not there (a page of another build) is not kept for a year.
  const fehlt = await hole('wendaro.0123abcd.wasm');
  assert.equal(fehlt.status, 404);
  assert.notEqual(fehlt.kopf['cache-control'], LANGE);
});

// ---- In the browser ----------------------------------------------------------------------------

const ZEIT = zeitFuer(SAAT);

async function bereit(seite) {
  await seite.waitForSelector('html[data-bereit]', { state: 'attached' });
  await seite.waitForFunction(() => document.querySelector('#Kursbild canvas')?.width > 0);
}

// Answers the task on show right and closes the verdict box.
async function beantworte(seite, aufgabe) {
  await seite.fill('#EndkursEdit', String(aufgabe.richtig));
  await seite.press('#EndkursEdit', 'Enter');
  const kasten = await seite.waitForSelector('dialog[open] .text');
  assert.match(await kasten.innerText(), /^Richtig!\nBenötigte Zeit: /);
  await seite.keyboard.press('Enter');
  await seite.waitForFunction(() => !document.querySelector('dialog[open]'));
}

// The page's entry script, as the build named it.
const einstieg = (ordner) => gebaut('start.js', ordner);

// The names in the site's caches, by cache.
const gehalten = (seite) =>
  seite.evaluate(async (ordner) => {
    const ergebnis = {};
    for (const name of await caches.keys()) {
      ergebnis[name] = (await (await caches.open(name)).keys()).map((r) => r.url.slice(ordner.length)).sort();
    }
    return ergebnis;
  }, basis);

test('a first visit, compressed; a reload without the network; the next build picked up', async () => {
  const neu = path.join(ablage, 'neu');
  const kontext = await browser.newContext({ viewport: { width: 800, height: 600 } });
  try {
    await kontext.clock.setFixedTime(ZEIT);
    const seite = await kontext.newPage();
    const fehler = [];
    seite.on('pageerror', (e) => fehler.push(e));
    const antworten = [];
    seite.on('response', (a) => antworten.push(a));

    // First visit: each file of the site the page asks for comes from nginx as it should.
    await seite.goto(basis);
    await bereit(seite);
    await seite.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const geladen = new Set();
    for (const a of antworten.filter((x) => x.url().startsWith(basis) && !x.fromServiceWorker())) {
      const datei = a.url().slice(basis.length) || 'index.html';
      const angeboten = (await a.request().allHeaders())['accept-encoding'] ?? '';
      const kopf = await a.allHeaders();
      // A picture the page fetches once the worker's install has stored it is the server's 304
      // to a revalidation, which the browser reports as its cached 200: nothing the server sent.
      if ((await a.request().sizes()).responseBodySize === 0 && datei.startsWith('img/')) {
        continue;
      }
      assert.equal(a.status(), 200, datei);
      assert.equal(kopf['content-type'], TYP[path.extname(datei)], `${datei}: type`);
      if (!SCHON_GEPACKT.has(path.extname(datei))) {
        assert.equal(kopf['content-encoding'], /\bbr\b/.test(angeboten) ? 'br' : 'gzip', `${datei}: encoding`);
      }
      geladen.add(datei);
    }
    for (const datei of [einstieg(site), ...dateienVon(site).filter((d) => d.endsWith('.wasm'))]) {
      assert.ok(geladen.has(datei), `${datei} loaded; loaded: ${[...geladen].join(' ')}`);
    }
    const [alt] = Object.keys(await gehalten(seite));
    assert.ok((await gehalten(seite))[alt].includes(einstieg(site)));

    // Without the network, the page comes from the worker's cache and works.
    const [erste, zweite] = aufgaben(SAAT, 2);
    await kontext.setOffline(true);
    await seite.reload();
    await bereit(seite);
    await beantworte(seite, erste);
    await kontext.setOffline(false);

    // The next build: the entry script changed, so named anew, and the site put together again
    // as the build does; nginx serves it from now on.
    naechsterBau(neu);
    assert.notEqual(einstieg(neu), einstieg(site));
    zeigeAuf(neu);

    // The next visit shows the old build from its cache while the worker fetches the new one;
    // once that is complete, the old cache goes.
    await seite.reload();
    await bereit(seite);
    assert.equal(await seite.evaluate(() => 'neuerBau' in document.documentElement.dataset), false);
    for (let versuch = 0; versuch < 200; ++versuch) {
      const namen = await seite.evaluate(() => caches.keys());
      if (namen.length === 1 && namen[0] !== alt) {
        break;
      }
      await seite.waitForTimeout(100);
    }
    const caches = await gehalten(seite);
    assert.equal(Object.keys(caches).length, 1);
    assert.notEqual(Object.keys(caches)[0], alt);
    const [name] = Object.keys(caches);
    assert.ok(caches[name].includes(einstieg(neu)), `the new cache holds ${einstieg(neu)}`);
    assert.ok(!caches[name].includes(einstieg(site)));

    // The visit after that is the new build, even without the network.
    await kontext.setOffline(true);
    await seite.reload();
    await bereit(seite);
    assert.equal(await seite.evaluate(() => 'neuerBau' in document.documentElement.dataset), true);
    await beantworte(seite, erste);
    await seite.waitForFunction((k) => document.getElementById('AktKursLabel').textContent === k, zweite.kurs);
    assert.deepEqual(fehler, []);
  } finally {
    zeigeAuf(site);
    await kontext.close();
    rmSync(neu, { recursive: true, force: true });
  }
});
